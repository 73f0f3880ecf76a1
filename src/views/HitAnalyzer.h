// Group analysis over a target: keeps one result per end and draws the group
// centre with its 50 % and 99 % circles over the face.
#pragma once

#include "model/AnalyzeData.h"
#include "model/HitDataType.h"

#include <QColor>
#include <QPointer>

#include <cstdint>
#include <vector>

class QPainter;
class TTarget;

// The layout of one face drawn on a printed or copied page.
struct TPageItem {
    std::int32_t TargetIndex = 0;
    TPoint Center;             // face centre in page units
    std::int32_t FaceSize = 0; // face diameter at zoom 1
    std::int32_t FaceZoom = 1;
    std::uint8_t FaceColor = 1;
    std::uint8_t AllShots = 1; // 1: every shot of the record; 0: the shots of end EndNo
    std::int32_t EndNo = 0;
};

// What a page hands to an analyzer for a face it draws.
struct TPvTarget {
    TTarget* Target = nullptr;
    QPainter* Canvas = nullptr;
    TPageItem Layout;
    std::int32_t MarkRadius = 0;
};

class THitAnalyzer {
public:
    // On a live target: the face turns pale while the analyzer exists.
    explicit THitAnalyzer(TTarget* target);
    // For a face on a page: geometry and end from the page's layout.
    explicit THitAnalyzer(const TPvTarget& source);
    // A live target's face goes back to the normal colours.
    ~THitAnalyzer();
    THitAnalyzer(const THitAnalyzer&) = delete;
    THitAnalyzer& operator=(const THitAnalyzer&) = delete;

    // Takes the face centre, size, zoom and hole radius from the live target.
    void RefreshGeometry();
    // Sets the mode and computes the result of every end reached; for a page's
    // face of one end in End mode only that end's.
    void SetCalcMode(std::uint8_t mode);
    std::uint8_t GetCalcMode() const { return CalcMode; }
    // Brings the results in step with the target's shots: the ends from the
    // first changed shot's end on are computed again, so that the results equal
    // those of SetCalcMode. True when a shot (its place, score or exception flag)
    // or the shot count changed since the results were last computed.
    bool Refresh();
    // Draws the circles and centre cross of the shot on show; on the screen it
    // first brings the results in step (Refresh) and answers whether they changed.
    bool Draw();
    const TAnalyzeDataAry& AnalyzeData() const { return FAnalyzeData; }

    // Total mode draws in aquamarine, End mode in pink.
    static QColor ModeColor(std::uint8_t mode);
    // Pen width of the circles for an arrow hole radius: the radius held within 3 and 9.
    static int CirclePenWidth(int markRadius);

private:
    // What the results were computed from, shot by shot.
    struct TShotState {
        std::int32_t PosX;
        std::int32_t PosY;
        std::uint8_t Score;
        std::uint8_t Counted;
        bool operator==(const TShotState&) const = default;
    };
    static TShotState StateOf(const TArrowPosRec& arrow);

    // One empty result per end of the target, plus the unused element 0.
    void ClearResults();
    TCalcMode Mode() const { return CalcMode == CalcEnd ? CalcEnd : CalcTotal; }
    // The shots up to the shot count, the last one a record's slots hold.
    int ShotsToAnalyse() const;
    std::vector<TShotState> ShotStates() const;
    int ShotToShow() const;
    void DrawResult(QPainter& painter, const TAnalyzeData& result) const;

    TPageItem Layout;
    int MarkRadius = 0;
    bool FromPage = false;
    QPainter* PageCanvas = nullptr;
    TPoint FaceCenter;
    int FaceSize = 0;
    int FaceZoom = 0;
    QPointer<TTarget> Target;
    std::uint8_t CalcMode = CalcTotal;
    TAnalyzeDataAry FAnalyzeData;
    std::vector<TShotState> Analysed;
};
