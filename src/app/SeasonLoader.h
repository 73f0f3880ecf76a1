// Loads the season module (the trend window, and with it Qt Charts) when the
// first trend window opens, so that a start that shows none does not pay for
// them. The module, zendro-season.so, lies beside the program in the build tree
// and in ../lib/zendro/modules when installed; Qt's library paths (QT_PLUGIN_PATH
// among them) are searched after those.
#pragma once

#include <QString>
#include <QStringList>

class TSeasonModule;

// The folders searched for the module by a program in programFolder, in order.
QStringList SeasonModuleFolders(const QString& programFolder);

// The module, loaded on the first call; nullptr with the reason in failure
// when it cannot be loaded.
TSeasonModule* SeasonModule(QString* failure);
