// Lines of text: splitting, joining and trimming.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Walks the lines of a text one at a time without copying them, so that a reader
// that needs the first lines of a huge text never touches the rest. Lines end at
// carriage return, line feed or the pair of both; a line end at the very end of
// the text starts no further line.
class TLineCursor {
public:
    explicit TLineCursor(std::string_view text) : Rest(text) {}
    // The next line without its end; nullopt once the text is used up.
    std::optional<std::string_view> Next();
    // The text after the lines taken so far.
    std::string_view Remaining() const { return Rest; }

private:
    std::string_view Rest;
};

// Every line of the text, as TLineCursor walks them.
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
