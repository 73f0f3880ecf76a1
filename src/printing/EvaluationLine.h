// The line of the archer's numbers that pages with the analyzer carry under
// the analysis (under the face when only targets are printed): handicap, group
// handicap and the score if centred, each a dash when it cannot be worked out.
#pragma once

#include "model/HitDataType.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>

class QPainter;

class TEvaluationLine {
    Q_DECLARE_TR_FUNCTIONS(TEvaluationLine)

public:
    // Where the line stands below what it follows, and how high it is.
    static constexpr int Gap = 30;
    static constexpr int Height = 40;

    static QString Text(const TShootRec& rec);
    // The line from (x, top), squeezed across into the width.
    static void Draw(QPainter& painter, QPoint at, int width, const TShootRec& rec);
};
