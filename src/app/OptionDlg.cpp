/*
 * Builds a fixed-size dialog of two hand-placed tab pages, fills it from the association's present
 * state and the main form's defaults, and writes both back on OK. The constructor copies the
 * values in once, and nothing outside the dialog changes until BitBtn_OKClick, so Cancel leaves
 * everything as it was. On OK, ApplyAssociation runs first, then the main form is handed the
 * dialog itself and can read the choices through its public controls, FaceColorOfOption and
 * LanguageOfOption. A missing MainForm is tolerated throughout, and the association page then
 * still works.
 */
#include "app/OptionDlg.h"

#include "app/FileAssociation.h"
#include "app/MainWin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSysInfo>
#include <QTabWidget>
#include <QToolTip>

#include <algorithm>
#include <memory>

namespace {

// A name's position is its colour code: the box is filled from this list, the constructor selects
// by position and FaceColorOfOption searches it. Reordering the names would change the meaning of
// the codes the main form holds.
const QStringList FaceColorNames = {QStringLiteral("Skeleton"), QStringLiteral("Default"),
                                    QStringLiteral("Light")};

// Placed as designed, but never narrower than its caption: the Japanese face
// standing in for the dialog's own is wider.
template <typename TControl>
TControl* Placed(TControl* control, QRect place) {
    // Only the width can grow. A box placed 80 wide whose caption needs 95 becomes 95 wide, while
    // its position and height stay as given, so whatever stands to its right must leave room.
    place.setWidth(std::max(place.width(), control->sizeHint().width()));
    control->setGeometry(place);
    return control;
}

// The box belongs to page, which deletes it. The hint becomes the tooltip, and place is the least
// space the box gets.
QCheckBox* CheckBox(QWidget* page, const QString& caption, const QString& hint, QRect place) {
    auto* box = Placed(new QCheckBox(caption, page), place);
    box->setToolTip(hint);
    return box;
}

// The raised frame around a page's controls.
QWidget* FramedPage() {
    auto* page = new QWidget;
    // Made before any control of the page, so that it lies beneath them in the stacking order and
    // leaves them clickable.
    auto* bevel = new QFrame(page);
    bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
    bevel->setGeometry(4, 4, 250, 196);
    return page;
}

} // namespace

// The steps depend on their order: font, pages, controls, values, and last the signals that react
// to changes.
TOptionForm::TOptionForm(QWidget* parent, const TFileAssociation* association)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Association(association) {
    // An association passed in stays the caller's and must outlive the dialog. Without one, the
    // dialog makes its own for the running executable and keeps it in OwnAssociation. Association
    // points to the one in use either way.
    if (!Association) {
        OwnAssociation =
            std::make_unique<TFileAssociation>(QCoreApplication::applicationFilePath());
        Association = OwnAssociation.get();
    }
    setWindowTitle(tr("表示オプション"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    // Set before the children are made, since they inherit it and Placed measures captions in it.
    setFont(tahoma);
    setFixedSize(262, 267);

    PageControl_Option = new QTabWidget(this);
    PageControl_Option->setDocumentMode(true);
    PageControl_Option->setGeometry(0, 0, 262, 231);
    QWidget* display = FramedPage();
    // The page joins the tab widget before its controls are made. Until then it has no parent, and
    // the captions would be measured in the application's font instead of the dialog's.
    PageControl_Option->addTab(display, tr("一括表示設定"));
    CB_ArrowHoles = CheckBox(display, tr("的中痕"), tr("的中の痕を残します"), {17, 15, 112, 17});
    CB_Index = CheckBox(display, tr("的中インデックス"), tr("的中にインデックスを付けます"),
                        {17, 38, 112, 17});
    CB_Grid = CheckBox(display, tr("ターゲットのグリッド"), tr("的上に基準線を表示します"),
                       {17, 61, 112, 17});
    CB_ShowNote =
        CheckBox(display, tr("スコアノート"), tr("スコアノートを表示します"), {17, 96, 80, 17});
    CB_ShowBoard =
        CheckBox(display, tr("スコアボード"), tr("スコアボードを表示します"), {17, 119, 100, 17});
    CB_FitFace = CheckBox(display, tr("開くときにウィンドウに合わせる"),
                          tr("開くときと大きさが変わるときにターゲットをウィンドウに合わせます"),
                          {17, 154, 220, 17});
    CB_ConfirmOverwrite = CheckBox(
        display, tr("上書き保存の前に確認する"),
        tr("開いたファイルや保存したファイルへの上書き保存の前に確認します"), {17, 177, 220, 17});
    Placed(new QLabel(tr("ターゲットの配色："), display), {145, 15, 87, 17});
    ComboBox_Face = new QComboBox(display);
    // Text of the user's own can be typed here, which is why FaceColorOfOption needs an answer for
    // a name outside the list.
    ComboBox_Face->setEditable(true);
    ComboBox_Face->addItems(FaceColorNames);
    ComboBox_Face->setGeometry(145, 34, 97, 21);
    // Named in both languages, so that it is found in either.
    // Below the grid box, whose Japanese caption reaches into this column.
    Placed(new QLabel(QStringLiteral("言語 / Language"), display), {145, 92, 97, 17});
    ComboBox_Language = new QComboBox(display);
    // The languages by their own names, the order that of TLanguage.
    ComboBox_Language->addItems({tr("自動"), QStringLiteral("日本語"), QStringLiteral("English")});
    ComboBox_Language->setGeometry(145, 110, 97, 21);
    Lbl_LanguageNote = new QLabel(tr("言語は次回の起動から切り替わります。"), display);
    Lbl_LanguageNote->setGeometry(17, 138, 232, 14);
    Lbl_LanguageNote->hide();

    QWidget* association_page = FramedPage();
    PageControl_Option->addTab(association_page, tr("拡張子の関連付け"));
    CB_Regi = new QCheckBox(tr("拡張子(HIT,HGR)の関連付け"), association_page);
    CB_Regi->setGeometry(33, 65, 181, 30);

    BitBtn_OK = new QPushButton(tr("OK"), this);
    BitBtn_OK->setGeometry(39, 237, 82, 25);
    BitBtn_OK->setDefault(true);
    BitBtn_Cancel = new QPushButton(tr("キャンセル"), this);
    BitBtn_Cancel->setGeometry(134, 237, 86, 25);
    connect(BitBtn_OK, &QPushButton::clicked, this, &TOptionForm::BitBtn_OKClick);
    connect(BitBtn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The association as it is now, and the options every new window takes.
    CB_Regi->setChecked(Association->Exists(TFileAssociation::HitFile()));
    // The hint describes the state found on opening. It is not rewritten when the box is ticked or
    // cleared.
    CB_Regi->setToolTip(RegiHint(QSysInfo::prettyProductName(), CB_Regi->isChecked()));
    // Without a main form the boxes stay unticked and both lists stay on their first entry.
    if (MainForm) {
        CB_Grid->setChecked(MainForm->DefShowGrid);
        CB_ArrowHoles->setChecked(MainForm->DefArrowHoles);
        CB_Index->setChecked(MainForm->DefArrowIndex);
        CB_ShowNote->setChecked(MainForm->DefShowScoreNote);
        CB_ShowBoard->setChecked(MainForm->DefShowScoreBoard);
        CB_FitFace->setChecked(MainForm->DefFitFace);
        CB_ConfirmOverwrite->setChecked(MainForm->DefConfirmOverwrite);
        // A code past the list selects nothing and leaves the text empty: 1 shows "Default", but 3
        // becomes -1, which FaceColorOfOption then reports as -2.
        ComboBox_Face->setCurrentIndex(
            MainForm->DefFaceColor < FaceColorNames.size() ? MainForm->DefFaceColor : -1);
        ComboBox_Language->setCurrentIndex(static_cast<int>(MainForm->Language));
    }
    // Taken after the saved language is selected and before the signal is connected, so filling
    // the dialog does not show the note. Choosing the first language again hides it.
    const int language = ComboBox_Language->currentIndex();
    connect(ComboBox_Language, &QComboBox::currentIndexChanged, this,
            [this, language](int chosen) { Lbl_LanguageNote->setVisible(chosen != language); });
    // Page 1 is the association page, by the order of the addTab calls. The connection is made
    // after both pages are in, so the balloon appears only on a later change of page.
    connect(PageControl_Option, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1)
            ShowRegiBalloon();
    });
}

// Defined here because OwnAssociation's deleter needs the complete TFileAssociation, which the
// header only declares.
TOptionForm::~TOptionForm() = default;

int TOptionForm::FaceColorOfOption() const {
    // The match is exact and case-sensitive: "Light" gives 2, "light" gives -2.
    const qsizetype code = FaceColorNames.indexOf(ComboBox_Face->currentText());
    return code < 0 ? -2 : static_cast<int>(code);
}

TLanguage TOptionForm::LanguageOfOption() const {
    // An empty selection has index -1 and counts as 0, Automatic.
    return static_cast<TLanguage>(std::max(0, ComboBox_Language->currentIndex()));
}

// Four lines: the present state, the system's name, what to do to change the state, and the rights
// needed.
QString TOptionForm::RegiHint(const QString& osName, bool ticked) {
    const QString title = ticked ? tr("拡張子は登録済みです.") : tr("拡張子は未登録です.");
    const QString instruction = ticked ? tr("登録を解除する場合はチェックを外して下さい.")
                                       : tr("登録する場合はチェックを入れて下さい.");
    const QString rights = tr("登録先はユーザーのデータフォルダなので, 管理者の権限は要りません.");
    return title + QLatin1Char('\n') + tr("お使いのOSは ") + osName + tr(" です. ") +
           QLatin1Char('\n') + instruction + QLatin1Char('\n') + rights;
}

// The balloon beside the association box, gone after five seconds.
void TOptionForm::ShowRegiBalloon() {
    // The balloon is anchored below the middle of the box. The empty rectangle sets no area that
    // the mouse must stay in, and the time is in milliseconds.
    QToolTip::showText(CB_Regi->mapToGlobal(QPoint(CB_Regi->width() / 2, CB_Regi->height())),
                       CB_Regi->toolTip(), CB_Regi, {}, 5000);
}

QStringList TOptionForm::ApplyAssociation() {
    QStringList failures;
    // Both kinds are tried even if the first fails, so the result holds at most two messages, hit
    // files before groups.
    for (const TFileAssociation::TKind& kind :
         {TFileAssociation::HitFile(), TFileAssociation::GroupFile()}) {
        const QString error = CB_Regi->isChecked() ? Association->RegisterExtension(kind)
                                                   : Association->UnregisterExtension(kind);
        // An empty text means success.
        if (!error.isEmpty())
            failures << error;
    }
    return failures;
}

// The warning waits until the display options are applied, so a failed association does not hold
// them back. The dialog is accepted in either case.
void TOptionForm::BitBtn_OKClick() {
    const QStringList failures = ApplyAssociation();
    if (MainForm)
        MainForm->OptionCheckClick(*this);
    if (!failures.isEmpty())
        QMessageBox::warning(this, windowTitle(),
                             tr("拡張子の関連付けを変更できませんでした.\n") +
                                 failures.join(QLatin1Char('\n')));
    accept();
}
