/*
 * Lays out a fixed-size dialog by pixel positions and leaves the memo items to a THitValueList
 * working on the grid. Each showing starts on the first item's row with the focus on OK. Both OK
 * and Enter end in accept, which closes the dialog only when the controller reports no invalid
 * item.
 */
#include "app/NewDlg.h"

#include "views/ValueListGrid.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Only the shot total is computed, never typed.
THitValueList::TReadOnlyItems NewRecordReadOnlyItems() {
    // The empty braces set every flag to false, so the items not named below stay editable.
    THitValueList::TReadOnlyItems items{};
    items[THitValueList::ItemShotTotal] = true;
    return items;
}
} // namespace

TNewFace::TNewFace(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      FGrid(new TValueListGrid(this)), BitBtn1(new QPushButton(tr("OK"), this)),
      BitBtn2(new QPushButton(tr("キャンセル"), this)),
      ChkBox_ShowScoreBoard(new QCheckBox(tr("スコアボードを表示"), this)),
      ChkBox_ShowScoreNote(new QCheckBox(tr("スコアノートを表示"), this)) {
    setWindowTitle(tr("新規作成"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    setFont(tahoma);
    setFixedSize(344, 279);

    FGrid->setGeometry(0, 0, 344, 200);
    FGrid->setFocusPolicy(Qt::ClickFocus);
    FGrid->setFrameShape(QFrame::NoFrame);
    FGrid->SetTitleCaptions(tr("項目"), tr("設定"));
    BitBtn1->setGeometry(86, 226, 75, 25);
    BitBtn1->setDefault(true);
    BitBtn2->setGeometry(175, 226, 75, 25);
    ChkBox_ShowScoreBoard->setGeometry(5, 259, 132, 17);
    ChkBox_ShowScoreNote->setGeometry(143, 259, 138, 17);
    // accept is virtual, so this connection runs TNewFace::accept and its check, not just the base
    // version.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // The controller works on the grid, so it is made after it. As a member it is destroyed before
    // the base class deletes the child widgets, while the grid still exists.
    FMemoList = std::make_unique<THitValueList>(FGrid, nullptr, NewRecordReadOnlyItems());
    // The two columns take 132 + 208 = 340 of the grid's 344 pixels.
    FGrid->SetColWidths(0, 132);
    FGrid->SetColWidths(1, 208);
    FMemoList->SetDefaults();
}

TNewFace::~TNewFace() = default;

bool TNewFace::ShowScoreBoard() const {
    return ChkBox_ShowScoreBoard->isChecked();
}

bool TNewFace::ShowScoreNote() const {
    return ChkBox_ShowScoreNote->isChecked();
}

void TNewFace::accept() {
    const std::optional<THitValueList::TInvalidItem> invalid = FMemoList->InvalidItem();
    if (!invalid) {
        QDialog::accept();
        return;
    }
    // Items count from 0 and their rows from 1: item 0 is in row 1, the row showEvent selects.
    FGrid->SetRow(invalid->Item + 1);
    QMessageBox::warning(this, windowTitle(),
                         tr("「%1」: %2").arg(THitValueList::KeyText(invalid->Item), invalid->Reason));
}

// The file name row is current and OK has the focus, so Enter confirms at once.
void TNewFace::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FGrid->SetRow(1);
    BitBtn1->setFocus();
}
