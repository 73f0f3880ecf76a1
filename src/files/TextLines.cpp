/*
 * Finds line ends and hands out lines and trimmed text as views into the caller's memory, which
 * must outlive them. Splitting copies the lines the cursor yields, and joining ends each with CR
 * LF whatever end it had before.
 */
#include "files/TextLines.h"

#include <algorithm>
#include <cstring>

namespace {
// Where the first line of the text ends: its first CR or LF, or the text's end.
// memchr keeps this fast for lines of many megabytes.
std::size_t LineEnd(std::string_view text) {
    const auto* lf = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
    const std::size_t lfAt = lf ? static_cast<std::size_t>(lf - text.data()) : text.size();
    // Looking for a CR only before the LF keeps a text without CRs from being scanned to its end
    // for every line.
    const auto* cr = static_cast<const char*>(std::memchr(text.data(), '\r', lfAt));
    return cr ? static_cast<std::size_t>(cr - text.data()) : lfAt;
}
} // namespace

std::optional<std::string_view> TLineCursor::Next() {
    if (Rest.empty())
        return std::nullopt;
    const std::size_t end = LineEnd(Rest);
    const std::string_view line = Rest.substr(0, end);
    const bool crLf = Rest.substr(end).starts_with("\r\n");
    // A last line without a line end has end equal to Rest.size(), and the min stops the cut
    // there.
    Rest.remove_prefix(std::min(Rest.size(), end + (crLf ? 2 : 1)));
    return line;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    TLineCursor cursor(text);
    while (const auto line = cursor.Next())
        lines.emplace_back(*line);
    return lines;
}

std::string_view TrimmedRight(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Trimmed(std::string_view text) {
    text = TrimmedRight(text);
    // A text of blanks alone is already empty here, so front() is not reached.
    while (!text.empty() && IsBlankOrControl(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}
