// The tally under the score sheet: how many arrows fell in each ring, X to M,
// and the number of hits, drawn in the colours of the rings.
#pragma once

#include "model/HitDataType.h"
#include "views/OwnerDrawGrid.h"

class TScoreDataGrid : public TOwnerDrawGrid {
    Q_OBJECT

public:
    static constexpr int HitColumn = 12;

    explicit TScoreDataGrid(QWidget* parent = nullptr);

    // Writes the counts of shots 1..shots of rec into the count row.
    void ShowTally(const TShootRec& rec, int shots);

protected:
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect,
                  TCellState state) override;

private:
    void Layout();
};
