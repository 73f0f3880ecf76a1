/*
 * Changes the view by reading a window's current state and writing back the next one; the only
 * state kept here is the analyzer step. StepAnalyzer takes a reference and so needs a window,
 * while the other commands accept null.
 */
#include "app/ViewCommands.h"

#include "document/ChildWin.h"
#include "target/Target.h"

void TViewCommands::ZoomIn(TMDIChild* child) {
    // A zoom of 8 still becomes 16, and 16 stays as it is.
    if (child && child->Target()->FaceZoom() <= 14)
        child->Target()->SetFaceZoom(child->Target()->FaceZoom() * 2);
}

void TViewCommands::FitFace(TMDIChild* child) {
    if (child)
        child->FitFace();
}

void TViewCommands::ZoomOut(TMDIChild* child) {
    if (child && child->Target()->FaceZoom() >= 2)
        child->Target()->SetFaceZoom(child->Target()->FaceZoom() / 2);
}

void TViewCommands::ToggleScoreNote(TMDIChild* child) {
    if (child)
        child->TogglePanel(child->ScoreNote());
}

void TViewCommands::ToggleScoreBoard(TMDIChild* child) {
    if (child)
        child->TogglePanel(child->ScoreBoard());
}

// From step 0 without an analyzer, three calls create it with 0, switch it to 1, then free it and
// return to 0. If the step is already 1 from another window, the first call creates with 1 and the
// second frees.
void TViewCommands::StepAnalyzer(TMDIChild& child) {
    if (!child.Analyzer()) {
        child.CreateAnalyzer(FAnalyzerStep);
    } else if (FAnalyzerStep < 1) {
        ++FAnalyzerStep;
        child.SetAnalyzeMode(FAnalyzerStep);
    } else {
        child.FreeAnalyzer();
        FAnalyzerStep = 0;
    }
    child.Target()->repaint();
}

void TViewCommands::ToggleArrowHoles(TMDIChild* child) {
    if (child) {
        child->Target()->SetShowArrowHoles(!child->Target()->ShowArrowHoles());
        child->Target()->repaint();
    }
}

void TViewCommands::ToggleArrowIndex(TMDIChild* child) {
    if (child) {
        child->Target()->SetShowArrowIndex(!child->Target()->ShowArrowIndex());
        child->Target()->repaint();
    }
}
