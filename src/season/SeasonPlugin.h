// The season module's entry point, built into the module alone: the program
// finds it by its interface and asks it for trend windows.
#pragma once

#include "season/SeasonModule.h"

#include <QObject>

class TSeasonPlugin : public QObject, public TSeasonModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TSeasonModule_iid)
    Q_INTERFACES(TSeasonModule)

public:
    QWidget* TrendWindow(TSource source, TOpener opener, QWidget* parent) override;
};
