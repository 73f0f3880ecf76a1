// The frame's commands, menus and tool bars as data: one row per command
// (name, caption, hint, shortcut, picture, handler), the menu bar as a tree of
// menus and command names, and the tool bars as rows of command names. The
// frame builds its actions, menus and bars from these tables in one loop each,
// so a command is added or moved here, not in code. The texts are marked for
// translation in the frame's context and translated by the frame.
#pragma once

#include <QCoreApplication>

#include <span>
#include <string>
#include <vector>

class TMainForm;

// Every command of the frame: its name, caption, hint ("short|long": the short
// part as tool tip, the long part in the status bar), shortcut, picture and
// handler. A command without a handler here stays disabled until the part that
// runs it connects to it.
struct TActionSpec {
    const char* Name;
    const char* Caption;
    const char* Hint;
    const char* Shortcut;
    const char* Icon;
    void (TMainForm::*Handler)();
    bool Checkable = false;
};

// A menu of the menu bar or a submenu (named, with a caption and entries), or
// an entry: an action's name, or "-" for a separator.
struct TMenuSpec {
    std::string Name;
    const char* Caption = nullptr;
    const char* Hint = "";
    const char* Icon = "";
    std::vector<TMenuSpec> Items = {};
};

// The four tool bars: band 0 to 2 in one row, the window bar in the next.
struct TBandSpec {
    const char* Name;
    const char* Title;
    int Width;
    std::vector<const char*> Actions;
};

class TFrameTables {
    // The TR() texts of the tables are TMainForm's, which the frame translates
    // with tr(); declared in this holder, they are found as TMainForm's by
    // lupdate too.
    Q_DECLARE_TR_FUNCTIONS(TMainForm)

public:
    static std::span<const TActionSpec> Actions();
    static std::vector<TMenuSpec> MenuBar();
    static std::span<const TBandSpec> Bands();
    // The actions that show or hide each band, the window bar last.
    static std::span<const char* const> BandActions();

private:
    static const TActionSpec ActionTable[];
    static const TBandSpec BandTable[];
};
