// The archer's numbers (TEvaluation) as labelled lines of text: what `zendro-cli
// show` prints and what the score note's evaluation page shows and copies. The
// words come from the caller, so that the program can show them translated;
// the defaults are the program's own Japanese. In the templates %1, %2... stand
// for the values in the order given.
#pragma once

#include "model/Evaluation.h"

#include <string>
#include <vector>

struct TEvaluationWords {
    std::string Scheme = "方式";
    std::string SchemeValue = "%1、%2 (矢 %3 mm)、%4射のうち%5射を解析";
    std::string Indoor = "屋内";
    std::string Outdoor = "屋外";
    std::string Handicap = "ハンディキャップ";
    std::string HandicapValue = "%1 (%2)";
    std::string GroupHandicap = "グループのハンディキャップ";
    std::string Centred = "中心に集まれば";
    std::string CentredValue = "%1点 (ずれの損失 %2点)";
    std::string Offset = "照準のずれ";
    std::string OffsetValue = "%1 mm、%2時の方向、p = %3: %4";
    std::string Significant = "照準のずれは有意です";
    std::string WithinNoise = "ずれは誤差の範囲です";
    std::string Sigma = "σ";
    std::string SigmaValue = "%1 mm (95 %: %2〜%3 mm)";
    std::string NoDistance = "距離が未設定";
    std::string Missing = "-"; // a number the shots cannot give
};

struct TEvaluationLine {
    std::string Label;
    std::string Value;
};

// Replaces %1, %2... in the template by the values.
std::string FillTemplate(const std::string& pattern, const std::vector<std::string>& values);

// The verdict on the group's offset: significant below OffsetSignificance.
const std::string& OffsetVerdict(double offsetP, const TEvaluationWords& words);

// The lines: scheme, handicap, group handicap, score if centred (with what the
// offset cost against the record's points), offset and spread. Where a handicap
// would stand on a record without distance, the NoDistance words stand.
std::vector<TEvaluationLine> EvaluationLines(const TEvaluation& e, const TShootRec& rec,
                                             const TEvaluationWords& words = {});
// The lines as text, one "label: value" a line.
std::string EvaluationText(const std::vector<TEvaluationLine>& lines);
