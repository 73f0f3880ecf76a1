// Small parts shared by the record window and its panels: the fonts they draw
// with, columns that fill their owner, borderless scroll boxes, and popup menus
// opened by a right click.
#pragma once

class QFont;
class QLabel;
class QMenu;
class QScrollArea;
class QString;
class QVBoxLayout;
class QWidget;
class TGtFloatWindow;

QFont TahomaFont(int pixelSize, bool bold = false);
// The window's texts: Tahoma of 10 pixels, so that the longest header word,
// "Direction", fits its 40-pixel column.
QFont WindowFont();
// The caption font for a panel's title bar; the panel's contents keep the window's font.
void SetPanelFonts(TGtFloatWindow* panel);
// A right click on the widget pops the menu up.
void AttachPopupMenu(QWidget* widget, QMenu* menu);
// A label across the top of a page that opens the page's popup menu.
QLabel* ModeLabel(const QString& text, QMenu* menu);
QScrollArea* BorderlessScrollBox(QWidget* content, QMenu* menu);
// A column of controls filling owner edge to edge.
QVBoxLayout* FillingColumn(QWidget* owner);
