/*
 * Formats the figures of one evaluation as a translated line of text and draws it in black,
 * squeezed to the width it is given.
 */
#include "printing/EvaluationLine.h"

#include "model/Evaluation.h"
#include "printing/PageText.h"

#include <QPainter>

#include <optional>

QString TEvaluationLine::Text(const TShootRec& rec) {
    const TEvaluation e = Evaluate(rec);
    // Stands in for each figure the evaluation leaves empty; a distance of 0 gets its own wording.
    const QString none = rec.Memo.Distance == 0 ? tr("距離が未設定") : QStringLiteral("-");
    auto value = [&](const std::optional<double>& v, int decimals) {
        return v ? QString::fromStdString(FormatNumber(*v, decimals)) : none;
    };
    return tr("Handicap %1   Group handicap %2   Expected if centred %3")
        .arg(value(e.handicap, 0), value(e.group_handicap, 2), value(e.expected_centred, 1));
}

void TEvaluationLine::Draw(QPainter& painter, QPoint at, int width, const TShootRec& rec) {
    // Keeps the black pen from leaking into the caller's drawing.
    painter.save();
    painter.setPen(Qt::black);
    TPageText::Body().DrawWithin(painter, at.x(), at.y(), width, Text(rec));
    painter.restore();
}
