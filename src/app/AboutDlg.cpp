/*
 * Lays out a small fixed-size dialog by hand in pixels: a sunken panel with an icon and two lines
 * of text, and an OK button below it. There is no layout object, so a longer text or a larger font
 * means moving the coordinates here. Fonts are sized in pixels too, so the text keeps its
 * proportion to those coordinates whatever the screen's resolution.
 */
#include "app/AboutDlg.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

QFont PixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("バージョン情報"));
    setFont(PixelFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
    setFixedSize(280, 143);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(7, 7, 265, 98);
    ProgramIcon = new QLabel(panel);
    ProgramIcon->setGeometry(7, 7, 32, 32);
    ProgramIcon->setPixmap(QIcon(QStringLiteral(":/icons/zendro.svg")).pixmap(32, 32));
    ProductName = new QLabel(QStringLiteral("Zendro"), panel);
    ProductName->setFont(PixelFont(QStringLiteral("Comic Sans MS"), 16));
    ProductName->move(51, 7);
    Version = new QLabel(tr("Version:  %1").arg(QStringLiteral(ZENDRO_VERSION)), panel);
    Version->setFont(PixelFont(QStringLiteral("Comic Sans MS"), 12));
    Version->move(51, 27);
    for (QLabel* label : {ProductName, Version}) {
        // Sizing comes after the fonts and texts are set, because no layout will fit the labels to
        // them later.
        label->setStyleSheet(QStringLiteral("color: black"));
        label->adjustSize();
    }
    BitBtn1 = new QPushButton(tr("OK"), this);
    BitBtn1->setGeometry(102, 111, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}
