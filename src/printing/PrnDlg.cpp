/*
 * Builds the fixed-size print dialog, translates its controls to a mode number and back, and
 * drives a print run when OK is clicked. The run itself is a callback given at construction; the
 * dialog only supplies the mode, the printer and a progress function. For PDF output a file name
 * is settled before the run starts. The outcome decides whether the dialog closes, shows a warning
 * or just stays open.
 */
#include "printing/PrnDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>

TPrnDlgForm::TPrnDlgForm(QPrinter& printer, TPrintRun print, QWidget* parent)
    : QDialog(parent), Printer(printer), Print(std::move(print)) {
    setWindowTitle(tr("印刷"));
    setFixedSize(308, 179);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);

    RadioGr_Print = new QGroupBox(tr("印刷対象の選択"), this);
    RadioGr_Print->setGeometry(8, 8, 292, 97);
    Items = new QButtonGroup(this);
    const QString captions[] = {tr("ターゲットとスコアノートを印刷する"),
                                tr("ターゲットのみ印刷する"), tr("エンド毎に分解して印刷する")};
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(captions[i], RadioGr_Print);
        item->setGeometry(8, 18 + 25 * i, 276, 20);
        // The id is the mode without the analyzer: PrintMode reads it back and SetPrintMode looks
        // the button up by it.
        Items->addButton(item, i);
    }
    cb_IsPrnAnalyzer = new QCheckBox(tr("アナライザーを印刷"), this);
    cb_IsPrnAnalyzer->setGeometry(16, 117, 161, 17);
    Btn_PrnSet = new QPushButton(tr("設定(&T)..."), this);
    Btn_PrnSet->setGeometry(8, 147, 75, 25);
    BitBtn_PrnOK = new QPushButton(tr("OK"), this);
    BitBtn_PrnOK->setGeometry(144, 147, 75, 25);
    BitBtn_PrnOK->setDefault(true);
    BitBtn_PrnCancel = new QPushButton(tr("キャンセル"), this);
    BitBtn_PrnCancel->setGeometry(225, 147, 75, 25);

    AskPdfFile = [this](const QString& preset) {
        return QFileDialog::getSaveFileName(this, tr("PDFファイルに印刷"), preset,
                                            tr("PDFファイル (*.pdf)"));
    };

    // idClicked comes from clicks only, not from setChecked, so SetPrintMode has to call
    // RadioGr_PrintClick itself.
    connect(Items, &QButtonGroup::idClicked, this, &TPrnDlgForm::RadioGr_PrintClick);
    connect(Btn_PrnSet, &QPushButton::clicked, this, &TPrnDlgForm::Btn_PrnSetClick);
    connect(BitBtn_PrnOK, &QPushButton::clicked, this, &TPrnDlgForm::BitBtn_PrnOKClick);
    connect(BitBtn_PrnCancel, &QPushButton::clicked, this, &QDialog::reject);
    Items->button(0)->setChecked(true);
}

int TPrnDlgForm::PrintMode() const {
    // A tick counts even while the box is disabled.
    return Items->checkedId() + (cb_IsPrnAnalyzer->isChecked() ? TTargetPreview::AnalyzerModes : 0);
}

void TPrnDlgForm::SetPrintMode(int mode) {
    // Mode 12 gives item 2 with the analyzer; a remainder without a button leaves the selection as
    // it was.
    if (QAbstractButton* item = Items->button(mode % TTargetPreview::AnalyzerModes))
        item->setChecked(true);
    cb_IsPrnAnalyzer->setChecked(mode >= TTargetPreview::AnalyzerModes);
    RadioGr_PrintClick();
}

void TPrnDlgForm::RadioGr_PrintClick() {
    cb_IsPrnAnalyzer->setEnabled(Items->checkedId() != TTargetPreview::ModeTargetOnly);
}

void TPrnDlgForm::Btn_PrnSetClick() {
    QPrintDialog dialog(&Printer, this);
    dialog.setWindowTitle(tr("プリンタの設定"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // The set-up only chooses the printer; printing follows with OK here.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(tr("OK"));
    // Cancelling the set-up clears the flag too, so the next PDF run asks for a name.
    OutputFileChosen =
        dialog.exec() == QDialog::Accepted && !Printer.outputFileName().isEmpty();
}

bool TPrnDlgForm::ChooseOutputFile() {
    if (Printer.outputFormat() != QPrinter::PdfFormat || OutputFileChosen)
        return true;
    const QString last = Printer.outputFileName();
    const QString name = AskPdfFile(last.isEmpty() ? QStringLiteral("zendro.pdf") : last);
    if (name.isEmpty())
        return false;
    Printer.setOutputFileName(name);
    return true;
}

void TPrnDlgForm::BitBtn_PrnOKClick() {
    if (!ChooseOutputFile())
        return;
    // The maximum of 1 only holds until the first progress call brings the real page count.
    QProgressDialog progress(tr("印刷しています..."), tr("中止"), 0, 1, this);
    progress.setWindowTitle(tr("印刷"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    const TPrintOutcome outcome =
        Print(PrintMode(), Printer, [&progress](int page, int pages) {
            progress.setMaximum(pages);
            progress.setLabelText(tr("%1 / %2 ページを印刷しています...").arg(page + 1).arg(pages));
            progress.setValue(page);
            // setValue on a modal progress dialog processes events, so a click on the cancel
            // button is seen here, before the page is drawn.
            return !progress.wasCanceled();
        });
    // The value stops at pages - 1, short of the maximum, so the progress dialog does not close by
    // itself.
    progress.reset();
    switch (outcome.Result) {
    case TPrintOutcome::Printed:
        accept();
        break;
    case TPrintOutcome::Failed:
        QMessageBox::warning(this, tr("印刷"), outcome.Reason);
        break;
    case TPrintOutcome::Cancelled:
        break;
    }
}
