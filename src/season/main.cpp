// zendro-trend: the drawing half of `zendro-cli trend --chart`, kept in a program
// of its own so that zendro-cli never loads the drawing libraries. zendro-cli
// checks the command line and starts it, without a shell, as
//   zendro-trend OUT.png|OUT.svg FILE...
// It draws offscreen; no display is needed.
#include "cli/HelperProgram.h"
#include "cli/RecordReport.h"
#include "season/TrendChart.h"

#include <QApplication>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>

namespace {

int Run(int argc, char** argv) {
    if (argc < 3)
        throw std::invalid_argument("trend --chart needs OUT.png or OUT.svg and at least one file");
    const std::vector<TTrendRecord> records =
        SeasonRecords(std::vector<std::string>(argv + 2, argv + argc));
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    TTrendChart chart;
    chart.SetRows(TrendRows(records));
    QString failure;
    if (!chart.SaveTo(QString::fromLocal8Bit(argv[1]), QSize(1000, 600), &failure))
        throw std::runtime_error(failure.toStdString());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return HelperMain(argc, argv, Run);
}
