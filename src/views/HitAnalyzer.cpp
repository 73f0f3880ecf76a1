#include "views/HitAnalyzer.h"

#include "target/Canvas.h"
#include "target/Face.h"
#include "target/Target.h"

#include <QPainter>

#include <algorithm>

THitAnalyzer::THitAnalyzer(TTarget* target) : Target(target) {
    RefreshGeometry();
    ClearResults();
    if (Target)
        Target->SetFaceColor(TFace::SchemePale);
}

THitAnalyzer::THitAnalyzer(const TPvTarget& source)
    : Layout(source.Layout), MarkRadius(source.MarkRadius), FromPage(true),
      PageCanvas(source.Canvas), FaceCenter(source.Layout.Center), FaceSize(source.Layout.FaceSize),
      FaceZoom(source.Layout.FaceZoom), Target(source.Target) {
    // The page draws its own pale face from its layout; the target on the
    // screen keeps its colours.
    ClearResults();
}

void THitAnalyzer::ClearResults() {
    const int ends = Target ? Target->ScoreSize().ssEndLmtNum() : 0;
    FAnalyzeData.assign(static_cast<std::size_t>(std::max(0, ends)) + 1, TAnalyzeData{});
}

THitAnalyzer::~THitAnalyzer() {
    if (!FromPage && Target)
        Target->SetFaceColor(TFace::SchemeNormal);
}

void THitAnalyzer::RefreshGeometry() {
    if (!Target)
        return;
    FaceCenter = {Target->FaceCenter().fcPosX(), Target->FaceCenter().fcPosY()};
    FaceSize = Target->FaceSize();
    FaceZoom = Target->FaceZoom();
    MarkRadius = Target->HoleRadius();
}

void THitAnalyzer::SetCalcMode(std::uint8_t mode) {
    CalcMode = mode;
    if (!Target)
        return;
    Target->GetShotCount();
    // A page's face of one end shows that end's result only: computing every
    // end for each of a record's end pages would cost the square of its ends.
    if (FromPage && !Layout.AllShots && Mode() == CalcEnd) {
        if (const int shot = ShotToShow(); shot > 0)
            CalcHitCircle(Target->Record(), CalcEnd, shot, FAnalyzeData);
        return;
    }
    CalcAllShots(Target->Record(), Mode(), FAnalyzeData);
    Analysed = ShotStates();
}

THitAnalyzer::TShotState THitAnalyzer::StateOf(const TArrowPosRec& arrow) {
    return {arrow.PosX, arrow.PosY, arrow.Score, arrow.Counted};
}

int THitAnalyzer::ShotsToAnalyse() const {
    const TShootRec& rec = Target->Record();
    return std::max(0, std::min(rec.ShotCount, static_cast<int>(rec.Arrows.size()) - 1));
}

std::vector<THitAnalyzer::TShotState> THitAnalyzer::ShotStates() const {
    const TShootRec& rec = Target->Record();
    const int count = ShotsToAnalyse();
    std::vector<TShotState> states;
    states.reserve(count);
    for (int i = 1; i <= count; ++i)
        states.push_back(StateOf(rec.Arrows[i]));
    return states;
}

// Runs at every repaint: the shots are compared where they stand, and copied
// only when they changed.
bool THitAnalyzer::Refresh() {
    if (!Target)
        return false;
    Target->GetShotCount();
    const TShootRec& rec = Target->Record();
    const int count = ShotsToAnalyse();
    const int common = std::min(count, static_cast<int>(Analysed.size()));
    int same = 0; // the leading shots as they were analysed
    while (same < common && Analysed[same] == StateOf(rec.Arrows[same + 1]))
        ++same;
    if (same == count && count == static_cast<int>(Analysed.size()))
        return false;
    // Shots taken back change the end of the new last shot; ends after it keep
    // their results, as they do when the mode is set.
    const int from = std::min(same + 1, count);
    if (from >= 1)
        CalcEndsFrom(rec, Mode(), rec.EndOfShot(from), FAnalyzeData);
    Analysed = ShotStates();
    return true;
}

QColor THitAnalyzer::ModeColor(std::uint8_t mode) {
    return mode == CalcEnd ? QColor(255, 105, 180) : QColor(127, 255, 212);
}

int THitAnalyzer::CirclePenWidth(int markRadius) {
    return std::clamp(markRadius, 3, 9);
}

// The shot whose result is shown, or 0: its end's element holds that result.
int THitAnalyzer::ShotToShow() const {
    const TShootRec& rec = Target->Record();
    if (FromPage && CalcMode == CalcEnd) {
        int first = 0;
        int last = 0;
        rec.ShotRangeOfEnd(Layout.EndNo, first, last);
        // An end without shots has nothing to show; its range would reach back
        // into an earlier end.
        return last >= first ? last : 0;
    }
    if (Target->EndMarked())
        return rec.LastShotOfEnd(Target->GetSelShot());
    return rec.ShotCount;
}

bool THitAnalyzer::Draw() {
    const bool changed = !FromPage && Refresh();
    if (!Target || Target->GetShotCount() == 0)
        return changed;
    const int shot = ShotToShow();
    // A range of exception shots only gives no result, and nothing is drawn.
    if (shot <= 0 || !HasResult(Target->Record(), Mode(), shot))
        return changed;
    if (!FromPage)
        RefreshGeometry();
    const int end = Target->Record().EndOfShot(shot);
    QPainter* canvas = FromPage ? PageCanvas : Target->Canvas();
    if (canvas && end < static_cast<int>(FAnalyzeData.size()))
        DrawResult(*canvas, FAnalyzeData[end]);
    return changed;
}

void THitAnalyzer::DrawResult(QPainter& painter, const TAnalyzeData& result) const {
    const TPoint c = FaceToPixel(result.Center, FaceCenter, FaceZoom, FaceSize);
    const QPoint centre(c.x, c.y);
    const int r99 = FaceLenToPixel(Nearest(result.Radius99), FaceSize, FaceZoom);
    const int r50 = FaceLenToPixel(Nearest(result.Radius50), FaceSize, FaceZoom);
    const int h = FaceLenToPixel(15, FaceSize, FaceZoom);
    const QColor color = ModeColor(CalcMode);

    const int width = CirclePenWidth(MarkRadius);
    const QRectF area = VisibleArea(painter);
    painter.save();
    SetInvertingMode(painter);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, width, Qt::DashLine, Qt::SquareCap));
    // A circle wholly off the surface is left out: dashing it costs time and changes nothing.
    for (const int r : {r99, r50})
        if (CircleMeetsArea(centre, r, width / 2.0, area))
            painter.drawEllipse(centre, r, r);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap));
    DrawLineExcl(painter, centre - QPoint(h, 0), centre + QPoint(h, 0));
    DrawLineExcl(painter, centre - QPoint(0, h), centre + QPoint(0, h));
    painter.restore();
}
