// A text as a list of lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits at carriage return, line feed or the pair of both; a line end at the
// very end of the text starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

// Joins the lines with a carriage return and line feed after every line, the last too.
std::string JoinLines(const std::vector<std::string>& lines);
