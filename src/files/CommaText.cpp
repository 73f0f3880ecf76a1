/*
 * Writes a list of strings as one comma-separated line and reads such a line back. Joining passes
 * each item to the append function, which quotes by one test; splitting looks at an item's first
 * character to choose the quoted or the bare reader, and both return the position where scanning
 * resumes. A list holding a single empty item joins to an empty line, which splits into no items.
 */
#include "files/CommaText.h"

#include "files/TextLines.h"

#include <algorithm>

namespace {

constexpr char Quote = '"';
constexpr char Comma = ',';

bool NeedsQuotes(std::string_view item) {
    return std::any_of(item.begin(), item.end(),
                       [](char c) { return IsBlankOrControl(c) || c == Quote || c == Comma; });
}

std::size_t SkipBlanks(std::string_view line, std::size_t pos) {
    while (pos < line.size() && IsBlankOrControl(line[pos]))
        ++pos;
    return pos;
}

// Reads the quoted item that starts at pos; returns the position after it.
std::size_t ReadQuoted(std::string_view line, std::size_t pos, std::string& item) {
    for (++pos; pos < line.size(); ++pos) {
        if (line[pos] != Quote) {
            item += line[pos];
            continue;
        }
        // Looks one character ahead to tell a doubled quote from the closing one: "a""b" in quotes
        // reads as a"b.
        if (pos + 1 < line.size() && line[pos + 1] == Quote) {
            item += Quote;
            ++pos;
            continue;
        }
        return pos + 1;
    }
    return pos;
}

// Called on a comma, it yields an empty item without advancing, so a,,b gives three items; the
// caller then steps over the comma.
std::size_t ReadBare(std::string_view line, std::size_t pos, std::string& item) {
    const std::size_t start = pos;
    while (pos < line.size() && !IsBlankOrControl(line[pos]) && line[pos] != Comma)
        ++pos;
    item.assign(line.substr(start, pos - start));
    return pos;
}

} // namespace

std::string JoinCommaText(const std::vector<std::string>& items) {
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            line += Comma;
        AppendCommaItem(line, items[i]);
    }
    return line;
}

void AppendCommaItem(std::string& line, std::string_view item) {
    if (!NeedsQuotes(item)) {
        line += item;
        return;
    }
    line += Quote;
    for (const char c : item) {
        if (c == Quote)
            line += Quote;
        line += c;
    }
    line += Quote;
}

std::vector<std::string> SplitCommaText(std::string_view line, std::size_t maxItems) {
    std::vector<std::string> items;
    // Room for the items a record's shot line has, so that they are not moved as the list grows.
    items.reserve(std::min<std::size_t>(maxItems, 8));
    std::size_t pos = SkipBlanks(line, 0);
    while (pos < line.size() && items.size() < maxItems) {
        std::string item;
        pos = line[pos] == Quote ? ReadQuoted(line, pos, item) : ReadBare(line, pos, item);
        items.push_back(std::move(item));
        pos = SkipBlanks(line, pos);
        if (pos < line.size() && line[pos] == Comma) {
            // Tested before blanks are skipped, so "a," gives two items but a comma followed by a
            // blank gives one.
            if (pos + 1 == line.size() && items.size() < maxItems)
                items.emplace_back();
            pos = SkipBlanks(line, pos + 1);
        }
    }
    return items;
}
