/*
 * Builds the dialog that asks for a group's name and runs the command that adds the group to the
 * tree. The command raises the caller's number, offers a name made from it, and after OK chooses
 * the parent from the selection noted before the dialog opened. The node is made last, once the
 * tree has room for it.
 */
#include "app/NewGrDlg.h"

#include "datamanager/TvManager.h"
#include "files/HitFileCombine.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Appended to the name after OK, and its four characters are taken off the edit's limit: 30 - 4
// leaves 26 to type.
const QString GroupExtension = QStringLiteral(".hgr");

} // namespace

TNewGroup::TNewGroup(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      LabeledEdit_TitleGr(new QLineEdit(this)), BitBtn1(new QPushButton(tr("OK"), this)),
      BitBtn2(new QPushButton(tr("キャンセル"), this)) {
    setWindowTitle(tr("新規グループの作成"));
    setFixedSize(293, 105);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel_NewGr"));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel->setGeometry(5, 6, 284, 59);
    // The frame is created after the edit and would be stacked above it, so it is moved to the
    // bottom.
    bevel->lower();
    auto* label = new QLabel(tr("グループ名"), this);
    label->setBuddy(LabeledEdit_TitleGr);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(8, 24, 60, 21);
    LabeledEdit_TitleGr->setObjectName(QStringLiteral("LabeledEdit_TitleGr"));
    LabeledEdit_TitleGr->setGeometry(72, 24, 145, 21);
    // The name and its extension fit the 30 characters a group's name is stored in.
    LabeledEdit_TitleGr->setMaxLength(GroupNameChars - static_cast<int>(GroupExtension.size()));
    auto* extension = new QLabel(QStringLiteral("(.HGR)"), this);
    extension->setObjectName(QStringLiteral("Label1"));
    extension->move(225, 27);
    BitBtn1->setGeometry(65, 73, 75, 25);
    BitBtn1->setDefault(true);
    BitBtn2->setGeometry(152, 73, 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TreeViewNewGrExecute(QWidget* parent, TTvManager& tvMgr, int& newGroupNumber) {
    // The caller's number holds the last one used: 0 becomes 1 and offers NonameGroup1, a cancel
    // sets it back to 0, and OK leaves 1, so that NonameGroup2 comes next.
    ++newGroupNumber;
    const QString offered = QStringLiteral("NonameGroup%1").arg(newGroupNumber);
    TNewGroup dialog(parent);
    dialog.TitleEdit()->setText(offered);
    TFilesTreeView* tree = tvMgr.Tree();
    TFileNode* selected = tree->SelectedNode();
    if (dialog.exec() != QDialog::Accepted) {
        --newGroupNumber; // the next new group offers the same name
        return;
    }
    const QString typed = dialog.TitleEdit()->text();
    // A cleared field falls back to the offered name, so OK on an empty edit still gives, say,
    // NonameGroup1.hgr.
    const QString name = (typed.isEmpty() ? offered : typed) + GroupExtension;
    // A sub-group lives in a top-level group; any other selection adds at the top level.
    TFileNode* parentGroup =
        selected && selected->IsGroup() && selected->Level() < TFilesTreeView::LimitedLevel - 1
            ? selected
            : nullptr;
    // A null parentGroup asks about the top level. The check comes before the node is created, so
    // a refusal leaves nothing to delete.
    if (!tree->HasRoomIn(parentGroup))
        return;
    // A new group counts as changed until it is saved.
    tree->AddNode(new TFileNode(name, THgrRec{}), parentGroup);
}
