// The score note's evaluation page: the archer's numbers of the whole record
// (handicap, the group's handicap, the score if centred and what the offset
// cost, the offset with its verdict, the spread with its interval) as labelled
// lines. The document window hands it the record after every change of the
// shots; it computes again only when the shots or the memo items the numbers
// rest on changed.
#pragma once

#include "model/Evaluation.h"

#include <QWidget>

#include <vector>

class QLabel;
struct TEvaluationWords;

class TEvaluationView : public QWidget {
    Q_OBJECT

public:
    explicit TEvaluationView(QWidget* parent = nullptr);

    // Shows the numbers of the record; true when they were computed again.
    bool ShowRecord(const TShootRec& rec);
    // The shown lines, label and value, as the copy command puts them on the
    // clipboard: tab-separated, one line a row.
    QString Text() const;
    // The value shown on the line of the label, for checks.
    QString Value(const QString& label) const;

    // The words of the lines, translated.
    static TEvaluationWords Words();

private:
    // What the numbers rest on: the distance, the face and every placed shot's
    // place, score and exception flag.
    struct TShotBasis {
        std::int32_t PosX;
        std::int32_t PosY;
        std::uint8_t Score;
        std::uint8_t Counted;
        bool operator==(const TShotBasis&) const = default;
    };
    struct TBasis {
        int Distance = -1;
        int Face = -1;
        std::vector<TShotBasis> Shots;
        bool operator==(const TBasis&) const = default;
    };
    static TBasis BasisOf(const TShootRec& rec);

    std::vector<QLabel*> Labels;
    std::vector<QLabel*> Values;
    TBasis Shown;
};
