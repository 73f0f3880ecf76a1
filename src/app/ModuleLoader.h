// Loads the program's modules on first use, so that a start that needs none
// does not pay for what they carry: the season module (the trend window, and
// with it Qt Charts) and the print module (the print dialog and print runs, and
// with them Qt PrintSupport). A module lies beside the program in the build tree
// and in ../lib/zendro/modules when installed; Qt's library paths (QT_PLUGIN_PATH
// among them) are searched after those.
#pragma once

#include <QString>
#include <QStringList>

class QObject;
class TPrintModule;
class TSeasonModule;

// The folders searched for a module by a program in programFolder, in order.
QStringList ModuleFolders(const QString& programFolder);

// The module in `file` that gives the interface `iid`, loaded on the first call
// for the interface; nullptr with the reason in failure when it cannot be loaded.
QObject* LoadModule(const QString& file, const char* iid, QString* failure);

// zendro-season.so and zendro-print.so.
TSeasonModule* SeasonModule(QString* failure);
TPrintModule* PrintModule(QString* failure);
