// Paints a floating panel's frame (TGtFloatWindow) over its client area: the 3-D or flat
// border, the title bar in the active or inactive colours, the caption (turned upward when the
// title bar is on the left) and the close and expand buttons, red while the mouse is on them.
// Where everything goes comes from the frame's geometry (TGtFloatFrame); the colours from the
// panel's palette.
#pragma once

#include "document/GtFloatFrame.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QPainter;

// What the title bar shows: its text and the state of the panel and its buttons.
struct TGtFloatTitleState {
    QString Caption;
    bool Active = false;
    bool Expanded = true;
    bool Pinned = false;
    bool CloseHot = false;
    bool ExpandHot = false;
};

class TGtFloatFramePainter {
public:
    // The caption colours: the selection colours while active, a light bar with grey text
    // while inactive; the buttons show the hot colour under the mouse.
    static QColor TitleBarColor(const QPalette& colors, bool active);
    static QColor TitleTextColor(const QPalette& colors, bool active);
    static QColor HotColor() { return QColor(255, 0, 0); }

    TGtFloatFramePainter(const TGtFloatFrame& frame, const QPalette& colors, const QFont& font,
                         const TGtFloatTitleState& state);
    // Draws the whole frame in window coordinates.
    void Draw(QPainter& painter) const;

private:
    QColor TextColor() const { return TitleTextColor(FColors, FState.Active); }
    void DrawBorder(QPainter& painter) const;
    void DrawCaption(QPainter& painter) const;
    void DrawCloseButton(QPainter& painter) const;
    void DrawExpandButton(QPainter& painter) const;

    TGtFloatFrame FFrame;
    QPalette FColors;
    QFont FFont;
    TGtFloatTitleState FState;
};
