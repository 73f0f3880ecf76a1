#include "app/NewDlg.h"

#include "views/ValueListGrid.h"

#include <QCheckBox>
#include <QPushButton>

namespace {
// Only the shot total is computed, never typed.
THitValueList::TReadOnlyItems NewRecordReadOnlyItems() {
    THitValueList::TReadOnlyItems items{};
    items[THitValueList::ItemShotTotal] = true;
    return items;
}
} // namespace

TNewFace::TNewFace(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      FGrid(new TValueListGrid(this)), BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("キャンセル"), this)),
      ChkBox_ShowScoreBoard(new QCheckBox(QStringLiteral("スコアボードを表示"), this)),
      ChkBox_ShowScoreNote(new QCheckBox(QStringLiteral("スコアノートを表示"), this)) {
    setWindowTitle(QStringLiteral("新規作成"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    setFont(tahoma);
    setFixedSize(344, 279);

    FGrid->setGeometry(0, 0, 344, 200);
    FGrid->setFocusPolicy(Qt::ClickFocus);
    FGrid->setFrameShape(QFrame::NoFrame);
    FGrid->SetTitleCaptions(QStringLiteral("項目"), QStringLiteral("設定"));
    BitBtn1->setGeometry(86, 226, 75, 25);
    BitBtn1->setDefault(true);
    BitBtn2->setGeometry(175, 226, 75, 25);
    ChkBox_ShowScoreBoard->setGeometry(5, 259, 132, 17);
    ChkBox_ShowScoreNote->setGeometry(143, 259, 138, 17);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    FMemoList = std::make_unique<THitValueList>(FGrid, nullptr, NewRecordReadOnlyItems());
    FGrid->SetDefaultRowHeight(15);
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

// The file name row is current and OK has the focus, so Enter confirms at once.
void TNewFace::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FGrid->SetRow(1);
    BitBtn1->setFocus();
}
