/*
 * Builds the fonts from a face name, a pixel height and a weight, and ties right clicks to menus
 * through Qt's custom context menu signal. The label and the scroll box are returned without a
 * parent, so the caller's layout has to take them.
 */
#include "document/PanelWidgets.h"

#include "document/GtFloatWindow.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QFont PixelFont(const QString& family, int pixelSize, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The panels' Japanese captions in a Japanese face whose height fits the
// 16-pixel title bar, so the whole of "スコアボード" fits the board's bar.
QFont PanelCaptionFont() {
    return PixelFont(QStringLiteral("ＭＳ Ｐゴシック"), 10);
}

} // namespace

QFont TahomaFont(int pixelSize, bool bold) {
    return PixelFont(QStringLiteral("Tahoma"), pixelSize, bold);
}

QFont WindowFont() {
    return TahomaFont(10);
}

void SetPanelFonts(TGtFloatWindow* panel) {
    // A widget's font passes down to child widgets that set none, so the contents get theirs
    // explicitly.
    panel->setFont(PanelCaptionFont());
    panel->Client()->setFont(WindowFont());
}

void AttachPopupMenu(QWidget* widget, QMenu* menu) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    // The widget is also the connection's context, so the connection ends with it. The menu is
    // held as a bare pointer and must live as long.
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                     [widget, menu](QPoint pos) { menu->popup(widget->mapToGlobal(pos)); });
}

QLabel* ModeLabel(const QString& text, QMenu* menu) {
    auto* label = new QLabel(text);
    label->setFixedHeight(17);
    AttachPopupMenu(label, menu);
    return label;
}

QScrollArea* BorderlessScrollBox(QWidget* content, QMenu* menu) {
    auto* box = new QScrollArea;
    box->setFrameShape(QFrame::NoFrame);
    box->setWidget(content);
    AttachPopupMenu(box, menu);
    return box;
}

QVBoxLayout* FillingColumn(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    // Otherwise the style's default margins and gaps would show.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}
