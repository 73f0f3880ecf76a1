/*
 * Carries the frame's state between runs through a settings object: window layout, data manager
 * panel, display options, language, dialog folder, print mode and recent files. Restore and Save
 * mirror each other key by key, so a value added to one belongs in the other too. Restore mostly
 * passes the frame's present value as the fallback, which leaves the built-in defaults in force
 * for keys not yet stored. It needs a frame whose menus, panel and print command already exist.
 */
#include "app/FrameSettings.h"

#include "app/FrameMenus.h"
#include "app/MainWin.h"
#include "app/PrintCommand.h"
#include "app/ProgramSettings.h"
#include "datamanager/DatManager.h"
#include "printing/TargetPreview.h"

namespace {

// The keys of the settings that are not display options.
const QString GeometryKey = QStringLiteral("Frame/Geometry");
const QString StateKey = QStringLiteral("Frame/State");
const QString PanelWidthKey = QStringLiteral("DataManager/Width");
const QString PanelShownKey = QStringLiteral("DataManager/Visible");
const QString FaceColorKey = QStringLiteral("Display/FaceColor");
const QString LanguageKey = QStringLiteral("Language");
const QString FolderKey = QStringLiteral("Dialogs/Folder");
// These two keys together hold one print mode: the item and whether the analyzer goes with it.
const QString PrintItemKey = QStringLiteral("Print/Item");
const QString PrintAnalyzerKey = QStringLiteral("Print/Analyzer");
const QString RecentFilesKey = QStringLiteral("RecentFiles");
// The tool bars' layout as saveState writes it for this frame.
constexpr int StateVersion = 1;

// The display options kept between runs, one row each: the key in the
// settings and the frame's default that it keeps.
struct TKeptOption {
    // The key is what ties a stored value to its option; under a renamed key the old value is no
    // longer found.
    const char* Key;
    bool TMainForm::*Default;
};
// Both Restore and Save walk this table, so a new row is enough to keep another option.
const TKeptOption KeptOptions[] = {
    {"Display/ShowGrid", &TMainForm::DefShowGrid},
    {"Display/ArrowHoles", &TMainForm::DefArrowHoles},
    {"Display/ArrowIndex", &TMainForm::DefArrowIndex},
    {"Display/ShowScoreNote", &TMainForm::DefShowScoreNote},
    {"Display/ShowScoreBoard", &TMainForm::DefShowScoreBoard},
    {"Display/PinScoreNote", &TMainForm::DefPinScoreNote},
    {"Display/FitFace", &TMainForm::DefFitFace},
    {"Display/ConfirmOverwrite", &TMainForm::DefConfirmOverwrite},
};

} // namespace

// Needs only the settings, so the language can be read without a frame. The limits 0 and 2 bound
// the number before the cast.
TLanguage TFrameSettings::Language(const TProgramSettings& settings) {
    return static_cast<TLanguage>(settings.Int(LanguageKey, 0, 0, 2));
}

void TFrameSettings::Restore(const TProgramSettings& settings, TMainForm& frame) {
    frame.restoreGeometry(settings.Bytes(GeometryKey));
    // Bars are matched by object name, so they must exist by now. Data saved under another
    // StateVersion is refused and the layout stays as it was.
    frame.restoreState(settings.Bytes(StateKey), StateVersion);
    // The window bar follows the document windows, whatever the tool bars were.
    frame.Menus->CheckBandsAsShown();
    frame.FFileList->SetReopenWidth(
        settings.Int(PanelWidthKey, frame.FFileList->ReopenWidth(), 50, 4000));
    // This only notes the wish; the panel is not opened here.
    frame.FFileList->SetWanted(settings.Bool(PanelShownKey, frame.FFileList->Wanted()));
    for (const TKeptOption& option : KeptOptions)
        frame.*option.Default = settings.Bool(QLatin1String(option.Key), frame.*option.Default);
    // -2 stands for a typed colour name; -1 is no code.
    if (const int color = settings.Int(FaceColorKey, frame.DefFaceColor, -2, 2); color != -1)
        frame.DefFaceColor = color;
    frame.Language = Language(settings);
    frame.FDatMgr->SetDialogFolder(settings.Text(FolderKey));
    // Item 1 with the analyzer gives AnalyzerModes + 1; without it, plain 1.
    frame.Print->SetMode(
        settings.Int(PrintItemKey, 0, 0, 2) +
        (settings.Bool(PrintAnalyzerKey, false) ? TTargetPreview::AnalyzerModes : 0));
    frame.Recent = TRecentFiles(settings.Texts(RecentFilesKey));
    frame.MenuUpdate();
}

bool TFrameSettings::Save(const TMainForm& frame, TProgramSettings& settings) {
    settings.Set(GeometryKey, frame.saveGeometry());
    settings.Set(StateKey, frame.saveState(StateVersion));
    // A closed panel gives the width it had on closing, so the next opening is as wide.
    settings.Set(PanelWidthKey, frame.FFileList->KeptWidth());
    // The user's wish is stored, not whether the panel shows now: SetShown(false) alone leaves it
    // unchanged.
    settings.Set(PanelShownKey, frame.FFileList->Wanted());
    for (const TKeptOption& option : KeptOptions)
        settings.Set(QLatin1String(option.Key), frame.*option.Default);
    settings.Set(FaceColorKey, frame.DefFaceColor);
    settings.Set(LanguageKey, static_cast<int>(frame.Language));
    settings.Set(FolderKey, frame.FDatMgr->DialogFolder());
    // Undoes the sum made in Restore: AnalyzerModes + 1 leaves remainder 1 here and true in the
    // next line. This holds as long as AnalyzerModes is greater than the highest item, 2.
    settings.Set(PrintItemKey, frame.Print->Mode() % TTargetPreview::AnalyzerModes);
    settings.Set(PrintAnalyzerKey, frame.Print->Mode() >= TTargetPreview::AnalyzerModes);
    settings.Set(RecentFilesKey, frame.Recent.Files());
    // The result is that of this final call; the Set calls before it report nothing.
    return settings.Save();
}
