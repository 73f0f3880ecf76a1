/*
 * Creates a new trend window per call, handing both callbacks over.
 */
#include "season/SeasonPlugin.h"

#include "season/TrendWin.h"

QWidget* TSeasonPlugin::TrendWindow(TSource source, TOpener opener, QWidget* parent) {
    return new TTrendWin(std::move(source), std::move(opener), parent);
}
