// Comma text: a list of items on one line, separated by commas, an item in
// double quotes where it holds a blank, a control character, a quote or a comma.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Joins the items with ","; an item that needs quoting is written in double
// quotes with each quote inside doubled, every other item (an empty one too) bare.
std::string JoinCommaText(const std::vector<std::string>& items);
// Appends one item to line as JoinCommaText writes it.
void AppendCommaItem(std::string& line, std::string_view item);

// Splits a line: blanks and control characters around an item are skipped; a
// quoted item runs to its closing quote (a doubled quote reads as one, a missing
// closing quote ends the item at the end of the line); any other item runs up to
// the next comma or blank; a comma at the very end adds one empty item. Splitting
// stops after maxItems items: the rest of the line is not looked at.
std::vector<std::string> SplitCommaText(std::string_view line,
                                        std::size_t maxItems = std::string_view::npos);
