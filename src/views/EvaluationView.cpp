/*
 * Shows the evaluation of a record as rows of a label and a value. ShowRecord reduces the record
 * to the inputs the numbers rest on, stops if they equal those shown last, and otherwise evaluates
 * and rewrites the rows. Text and Value read back from the widgets, so they give what is on show.
 */
#include "views/EvaluationView.h"

#include "model/EvaluationText.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int LineCount = 6; // scheme, handicap, group handicap, centred, offset, spread

} // namespace

TEvaluationView::TEvaluationView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(3);
    for (int row = 0; row < LineCount; ++row) {
        // The parent widget owns both labels; the vectors only point to them, row by row in step.
        auto* label = new QLabel(this);
        auto* value = new QLabel(this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setWordWrap(true);
        layout->addWidget(label, row, 0);
        layout->addWidget(value, row, 1);
        Labels.push_back(label);
        Values.push_back(value);
    }
    layout->setColumnStretch(1, 1);
    // The empty row below the last line takes the spare height, which keeps the lines together at
    // the top.
    layout->setRowStretch(LineCount, 1);
}

// Translated anew at each call, with the %1 markers left unfilled.
TEvaluationWords TEvaluationView::Words() {
    auto t = [](const QString& text) { return text.toStdString(); };
    TEvaluationWords w;
    w.Scheme = t(tr("方式"));
    w.SchemeValue = t(tr("%1、%2 (矢 %3 mm)、%4射のうち%5射を解析"));
    w.Indoor = t(tr("屋内"));
    w.Outdoor = t(tr("屋外"));
    w.Handicap = t(tr("ハンディキャップ"));
    w.HandicapValue = t(tr("%1 (%2)"));
    w.GroupHandicap = t(tr("グループのハンディキャップ"));
    w.Centred = t(tr("中心に集まれば"));
    w.CentredValue = t(tr("%1点 (ずれの損失 %2点)"));
    w.Offset = t(tr("照準のずれ"));
    w.OffsetValue = t(tr("%1 mm、%2時の方向、p = %3: %4"));
    w.Significant = t(tr("照準のずれは有意です"));
    w.WithinNoise = t(tr("ずれは誤差の範囲です"));
    w.Sigma = t(tr("σ"));
    w.SigmaValue = t(tr("%1 mm (95 %: %2〜%3 mm)"));
    w.NoDistance = t(tr("距離が未設定"));
    w.Missing = t(tr("-"));
    return w;
}

TEvaluationView::TBasis TEvaluationView::BasisOf(const TShootRec& rec) {
    TBasis basis{rec.Memo.Distance, rec.Memo.FaceType, {}};
    // Slot 0 holds no shot, so 31 slots hold at most 30, whatever ShotCount says. An empty array
    // gives -1, which the max below keeps from reaching reserve as a huge unsigned size.
    const int placed = std::min(rec.ShotCount, static_cast<int>(rec.Arrows.size()) - 1);
    basis.Shots.reserve(std::max(placed, 0));
    for (int i = 1; i <= placed; ++i) {
        const TArrowPosRec& a = rec.Arrows[i];
        basis.Shots.push_back({a.PosX, a.PosY, a.Score, a.Counted});
    }
    return basis;
}

bool TEvaluationView::ShowRecord(const TShootRec& rec) {
    TBasis basis = BasisOf(rec);
    // Shown starts with distance and face at -1, so a first record with other values is evaluated
    // even without shots.
    if (basis == Shown)
        return false;
    Shown = std::move(basis);
    const std::vector<TEvaluationLine> lines = EvaluationLines(Evaluate(rec), rec, Words());
    for (std::size_t row = 0; row < lines.size() && row < Labels.size(); ++row) {
        Labels[row]->setText(QString::fromStdString(lines[row].Label));
        Values[row]->setText(QString::fromStdString(lines[row].Value));
    }
    return true;
}

QString TEvaluationView::Text() const {
    QString text;
    for (std::size_t row = 0; row < Labels.size(); ++row)
        text +=
            Labels[row]->text() + QLatin1Char('\t') + Values[row]->text() + QStringLiteral("\r\n");
    return text;
}

// Matches the label exactly as displayed, hence in the current translation; an unknown label gives
// an empty string.
QString TEvaluationView::Value(const QString& label) const {
    for (std::size_t row = 0; row < Labels.size(); ++row)
        if (Labels[row]->text() == label)
            return Values[row]->text();
    return {};
}
