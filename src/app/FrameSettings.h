// What the frame keeps between runs in the program's settings: its place and
// size, its tool bars, the data manager panel's width and whether the user
// wants it open, the display options of new windows, the language, the open
// dialogs' folder, the print choices and the recent files. One key per value;
// a value missing or out of range leaves the frame's own.
#pragma once

#include "app/ProgramTranslations.h"

class TMainForm;
class TProgramSettings;

class TFrameSettings {
public:
    // The language the settings choose, for the start before the frame exists.
    static TLanguage Language(const TProgramSettings& settings);
    // Takes the kept values into frame.
    static void Restore(const TProgramSettings& settings, TMainForm& frame);
    // Writes frame's values as they are now; false when they could not be written.
    static bool Save(const TMainForm& frame, TProgramSettings& settings);
};
