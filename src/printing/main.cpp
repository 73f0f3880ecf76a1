// zendro-pdf: the drawing half of `zendro-cli pdf`, kept in a program of its
// own so that the other commands of zendro-cli never load the drawing
// libraries. zendro-cli checks the command line and starts it, without a
// shell, as
//   zendro-pdf OUT.pdf MODE FILE...
// It draws offscreen; no display is needed.
#include "cli/HelperProgram.h"
#include "cli/RecordReport.h"
#include "printing/PrintJob.h"
#include "printing/TargetPreview.h"

#include <QApplication>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

int ParseMode(const std::string& text) {
    std::size_t used = 0;
    int mode = -1;
    try {
        mode = std::stoi(text, &used);
    } catch (const std::exception&) {
    }
    if (used != text.size() || !TTargetPreview::IsPrintMode(mode))
        throw std::invalid_argument("mode must be 0, 1, 2, 10, 11 or 12, not " + text);
    return mode;
}

int Run(int argc, char** argv) {
    if (argc < 4)
        throw std::invalid_argument("pdf needs OUT.pdf, a mode and at least one file");
    const int mode = ParseMode(argv[2]);
    std::vector<TShootRec> records;
    for (int i = 3; i < argc; ++i)
        for (const RecordReport& report : ReportsOfFile(argv[i]))
            records.push_back(report.Shown);

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    const TPrintOutcome outcome = WriteRecordsPdf(records, mode, QString::fromLocal8Bit(argv[1]));
    if (outcome.Result != TPrintOutcome::Printed)
        throw std::runtime_error(outcome.Reason.toStdString());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return HelperMain(argc, argv, Run);
}
