// The View and Tool menus' commands on the active document window: the face
// zoomed in and out (doubled up to 16, halved down to 1), the score note and
// the score board shown or hidden, the target's holes of every end or only
// the end's shots, its shot numbers, and the analyzer stepped from closed to
// its first mode, its second, and closed again. The analyzer's step is one for
// all windows. Without a window each does nothing.
#pragma once

#include <cstdint>

class TMDIChild;

class TViewCommands {
public:
    static void ZoomIn(TMDIChild* child);
    // The face as large as the window lets it be.
    static void FitFace(TMDIChild* child);
    static void ZoomOut(TMDIChild* child);
    static void ToggleScoreNote(TMDIChild* child);
    static void ToggleScoreBoard(TMDIChild* child);
    static void ToggleArrowHoles(TMDIChild* child);
    static void ToggleArrowIndex(TMDIChild* child);
    void StepAnalyzer(TMDIChild& child);
    std::uint8_t AnalyzerStep() const { return FAnalyzerStep; }

private:
    std::uint8_t FAnalyzerStep = 0;
};
