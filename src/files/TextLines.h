// Lines of text: splitting, joining and trimming.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits at carriage return, line feed or the pair of both; a line end at the
// very end of the text starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

// Joins the lines with a carriage return and line feed after every line, the last too.
std::string JoinLines(const std::vector<std::string>& lines);

// Blanks and the control characters below them, which trimming removes.
inline bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}
// The text without blanks and control characters at its end (TrimmedRight) or at both ends.
std::string_view TrimmedRight(std::string_view text);
std::string_view Trimmed(std::string_view text);
