/*
 * The constructor lays the board out once, at fixed pixel positions in a panel that cannot be
 * resized, and ShowFigures afterwards replaces only the texts of its five labels. The board reads
 * no record itself: the caller passes the figures, and the labels are empty until it first does.
 */
#include "document/ScoreBoard.h"

#include "document/PanelWidgets.h"

#include <QFrame>
#include <QLabel>

namespace {

const QColor Purple(128, 0, 128);
const QColor Yellow(255, 255, 0);

QLabel* BoardLabel(QWidget* parent, QRect geometry, const QFont& font, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace

TScoreBoard::TScoreBoard(QWidget* owner) : TGtFloatWindow(owner) {
    setGeometry(0, 0, 96, 67);
    SetSizeable(false);
    SetButtons(bkClose);
    SetCaption(tr("スコアボード"));
    SetPanelFonts(this);
    auto* panel = new QFrame(Client());
    panel->setGeometry(3, 3, 86, 22);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without this the frame would not paint its own background, and the yellow would not show.
    panel->setAutoFillBackground(true);
    SetPaletteColor(panel, QPalette::Window, Yellow);
    const QFont large = TahomaFont(17, true);
    // The two labels meet at x = 38 (5 + 33), one aligned right and the other left, so 54 and 270
    // read as "54/270" whatever their digits.
    EndTotal = BoardLabel(panel, {5, 1, 33, 21}, large, Qt::AlignRight | Qt::AlignVCenter);
    Points = BoardLabel(panel, {38, 1, 43, 21}, large, Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* label : {EndTotal, Points})
        SetPaletteColor(label, QPalette::WindowText, Purple);
    const QFont small = TahomaFont(9);
    const Qt::Alignment top = Qt::AlignHCenter | Qt::AlignTop;
    End = BoardLabel(Client(), {9, 25, 21, 22}, small, top);
    ShotInEnd = BoardLabel(Client(), {30, 25, 23, 22}, small, top);
    Shots = BoardLabel(Client(), {53, 25, 35, 22}, small, top);
}

void TScoreBoard::ShowFigures(int endTotal, int points, int end, int shotInEnd, int shots) {
    EndTotal->setText(QString::number(endTotal));
    Points->setText(QStringLiteral("/%1").arg(points));
    // The line break puts the word above its figure.
    End->setText(tr("End\n%1").arg(end));
    ShotInEnd->setText(tr("Shot\n%1").arg(shotInEnd));
    Shots->setText(tr("TotShot\n%1").arg(shots));
}
