// What the season module gives the program: the trend window. The module
// carries Qt Charts, which the program thus loads only when the first trend
// window opens rather than at every start (see app/ModuleLoader.h).
#pragma once

#include "model/Trend.h"

#include <QString>
#include <QtPlugin>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

class TSeasonModule {
public:
    // A group's title and records as they are now.
    struct TSeason {
        QString Title;
        std::vector<TTrendRecord> Records;
    };
    // The season as it is now; nullopt once the group is gone.
    using TSource = std::function<std::optional<TSeason>()>;
    // Brings the record at an index of the source's list to the front.
    using TOpener = std::function<void(int index)>;

    virtual ~TSeasonModule() = default;

    // A new trend window of the season the source gives, not yet shown. Its slot
    // Refresh() reads the source again.
    virtual QWidget* TrendWindow(TSource source, TOpener opener, QWidget* parent) = 0;
};

#define TSeasonModule_iid "org.zendro.SeasonModule/1"
Q_DECLARE_INTERFACE(TSeasonModule, TSeasonModule_iid)
