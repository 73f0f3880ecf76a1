/*
 * Turns a record's evaluated numbers into label and value pairs and joins these into plain text.
 * EvaluationLines fills the caller's templates through FillTemplate with numbers already
 * formatted, and puts a substitute word where a value is absent. The order in which it appends the
 * lines is the order of the text, since EvaluationText joins them as they come.
 */
#include "model/EvaluationText.h"

// Works in one pass, so a "%2" inside an inserted value stays as it is. A placeholder without a
// value is also kept literally, and "%10" reads as %1 followed by a 0.
std::string FillTemplate(const std::string& pattern, const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Wraps to a huge number for characters below '1'; the range test on next comes before n
        // is used.
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
            text += values[n];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// Returns a reference into words, which must outlive its use. A p of exactly 0.05 still counts as
// noise.
const std::string& OffsetVerdict(double offsetP, const TEvaluationWords& words) {
    return offsetP < OffsetSignificance ? words.Significant : words.WithinNoise;
}

std::vector<TEvaluationLine> EvaluationLines(const TEvaluation& e, const TShootRec& rec,
                                             const TEvaluationWords& words) {
    // A number the shots cannot give shows as missing; one that needs the
    // distance shows that the distance is not set.
    const bool noDistance = rec.Memo.Distance == 0;
    // The missing distance wins over a missing value. The text argument is built before the call,
    // so each caller must test its optional itself before reading it.
    auto needingDistance = [&](const std::optional<double>& v, const std::string& text) {
        return noDistance ? words.NoDistance : v ? text : words.Missing;
    };
    std::vector<TEvaluationLine> lines;
    lines.push_back(
        {words.Scheme,
         FillTemplate(words.SchemeValue, {e.scheme, e.indoor ? words.Indoor : words.Outdoor,
                                          FormatNumber(e.arrow_diameter_mm, 1),
                                          std::to_string(e.shots), std::to_string(e.counted)})});
    // Only handicap is tested, so handicap_exact must be set whenever handicap is.
    lines.push_back(
        {words.Handicap,
         needingDistance(e.handicap, e.handicap ? FillTemplate(words.HandicapValue,
                                                               {FormatNumber(*e.handicap, 0),
                                                                FormatNumber(*e.handicap_exact, 2)})
                                                : "")});
    lines.push_back({words.GroupHandicap,
                     needingDistance(e.group_handicap,
                                     e.group_handicap ? FormatNumber(*e.group_handicap, 2) : "")});
    // The second number is the centred score less the points shot: 280.4 against 275 gives 5.4.
    lines.push_back(
        {words.Centred,
         needingDistance(
             e.expected_centred,
             e.expected_centred
                 ? FillTemplate(words.CentredValue,
                                {FormatNumber(*e.expected_centred, 1),
                                 FormatNumber(*e.expected_centred - rec.TotalPoints(), 1)})
                 : "")});
    // The clock is read without a test of its own and must be set along with the offset.
    lines.push_back(
        {words.Offset,
         e.offset_mm && e.offset_p
             ? FillTemplate(words.OffsetValue,
                            {FormatNumber(*e.offset_mm, 2), FormatNumber(*e.clock, 2),
                             FormatNumber(*e.offset_p, 3), OffsetVerdict(*e.offset_p, words)})
             : words.Missing});
    lines.push_back(
        {words.Sigma, e.sigma_ci95_mm
                          ? FillTemplate(words.SigmaValue, {FormatNumber(*e.sigma_mm, 2),
                                                            FormatNumber((*e.sigma_ci95_mm)[0], 2),
                                                            FormatNumber((*e.sigma_ci95_mm)[1], 2)})
                          : words.Missing});
    return lines;
}

std::string EvaluationText(const std::vector<TEvaluationLine>& lines) {
    std::string text;
    for (const TEvaluationLine& line : lines)
        text += line.Label + ": " + line.Value + "\n";
    return text;
}
