// The print dialog "印刷": what to print (score note, targets only, end by
// end, with or without the analyzer), the printer set-up, and the print run
// with its progress. The dialog closes with OK only once every page has gone
// to the printer; a failed or cancelled run leaves it open.
#pragma once

#include "printing/TargetPreview.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPrinter;
class QPushButton;
class QRadioButton;

class TPrnDlgForm : public QDialog {
    Q_OBJECT

public:
    // Prints in a mode onto the printer, reporting each page to the progress.
    using TPrintRun =
        std::function<TPrintOutcome(int mode, QPrinter& printer, const TPageProgress& progress)>;

    // Asks for the PDF file to print into, offering `preset`; empty when cancelled.
    using TFileQuestion = std::function<QString(const QString& preset)>;

    TPrnDlgForm(QPrinter& printer, TPrintRun print, QWidget* parent = nullptr);
    // By default a save dialog, which asks before it names an existing file.
    void SetPdfFileQuestion(TFileQuestion question) { AskPdfFile = std::move(question); }

    // The mode the choices ask for: the radio item, plus 10 with the analyzer.
    int PrintMode() const;
    // Sets the choices to ask for the mode (as PrintMode gives it).
    void SetPrintMode(int mode);

    QGroupBox* RadioGr_Print = nullptr;
    QCheckBox* cb_IsPrnAnalyzer = nullptr;
    QPushButton* Btn_PrnSet = nullptr;
    QPushButton* BitBtn_PrnOK = nullptr;
    QPushButton* BitBtn_PrnCancel = nullptr;

    void RadioGr_PrintClick();
    void Btn_PrnSetClick();
    void BitBtn_PrnOKClick();

private:
    // A printer that writes a PDF file needs the file's name before it starts:
    // asked at every run unless just chosen in the printer set-up, so that a run
    // never writes over an earlier one's file unasked.
    bool ChooseOutputFile();

    QPrinter& Printer;
    TPrintRun Print;
    TFileQuestion AskPdfFile;
    bool OutputFileChosen = false; // in the printer set-up opened from this dialog
    QButtonGroup* Items = nullptr;
};
