#include "files/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <limits>

namespace {

const char* IconvName(TTextEncoding encoding) {
    switch (encoding) {
    case TTextEncoding::Cp932:
        return "CP932";
    case TTextEncoding::Utf8:
        return "UTF-8";
    case TTextEncoding::Utf16LE:
        return "UTF-16LE";
    case TTextEncoding::Utf16BE:
        return "UTF-16BE";
    }
    return "UTF-8";
}

// One iconv conversion descriptor, closed when it goes out of scope.
class TIconv {
public:
    TIconv(TTextEncoding from, TTextEncoding to)
        : Handle(iconv_open(IconvName(to), IconvName(from))) {}
    ~TIconv() {
        if (IsOpen())
            iconv_close(Handle);
    }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;
    bool IsOpen() const { return Handle != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return Handle; }

private:
    iconv_t Handle;
};

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LEMark = "\xFF\xFE";
constexpr std::string_view Utf16BEMark = "\xFE\xFF";

// Length of the UTF-8 sequence a lead byte starts; 0 for a byte that cannot lead.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The range the second byte of a sequence must lie in; it excludes overlong
// forms, surrogates and code points above U+10FFFF.
bool ValidSecondByte(unsigned char lead, unsigned char second) {
    switch (lead) {
    case 0xE0:
        return second >= 0xA0 && second <= 0xBF;
    case 0xED:
        return second >= 0x80 && second <= 0x9F;
    case 0xF0:
        return second >= 0x90 && second <= 0xBF;
    case 0xF4:
        return second >= 0x80 && second <= 0x8F;
    default:
        return second >= 0x80 && second <= 0xBF;
    }
}

struct TUtf16Count {
    std::size_t Bytes = 0;
    std::size_t Units = 0;
};

// Walks the characters of a UTF-8 text up to the first that would take the count
// of UTF-16 code units above maxUnits.
TUtf16Count CountUtf16(std::string_view utf8, std::size_t maxUnits) {
    TUtf16Count count;
    while (count.Bytes < utf8.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[count.Bytes]));
        const std::size_t width = length == 4 ? 2 : 1; // above U+FFFF: a surrogate pair
        if (length == 0 || count.Bytes + length > utf8.size() || width > maxUnits - count.Units)
            break;
        count.Units += width;
        count.Bytes += length;
    }
    return count;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::optional<std::string> ConvertText(std::string_view bytes, TTextEncoding from,
                                       TTextEncoding to) {
    TIconv converter(from, to);
    if (!converter.IsOpen())
        return std::nullopt;
    std::string out(bytes.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::size_t done = 0;
    bool flushed = false;
    while (!flushed) {
        char* outPtr = out.data() + done;
        std::size_t outLeft = out.size() - done;
        const bool input = inLeft > 0;
        const std::size_t result =
            input ? iconv(converter.Get(), &in, &inLeft, &outPtr, &outLeft)
                  : iconv(converter.Get(), nullptr, nullptr, &outPtr, &outLeft);
        done = out.size() - outLeft;
        if (result == static_cast<std::size_t>(-1)) {
            if (errno != E2BIG)
                return std::nullopt; // EILSEQ or EINVAL: invalid or incomplete input
            out.resize(out.size() * 2);
            continue;
        }
        flushed = !input;
    }
    out.resize(done);
    return out;
}

std::size_t ValidSequenceAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || i + length > text.size())
        return 0;
    if (length > 1 && !ValidSecondByte(lead, static_cast<unsigned char>(text[i + 1])))
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = ValidSequenceAt(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string WithValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = ValidSequenceAt(text, i);
        out += length == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(i, length);
        i += std::max<std::size_t>(length, 1);
    }
    return out;
}

TEncodingGuess GuessEncoding(std::string_view bytes) {
    if (bytes.starts_with(Utf8Mark))
        return {Utf8Mark.size(), {TTextEncoding::Utf8}};
    if (bytes.starts_with(Utf16LEMark))
        return {Utf16LEMark.size(), {TTextEncoding::Utf16LE}};
    if (bytes.starts_with(Utf16BEMark))
        return {Utf16BEMark.size(), {TTextEncoding::Utf16BE}};
    // Text in CP932 beyond ASCII is almost never valid UTF-8, while UTF-8 text
    // often passes as CP932 (as other characters): valid UTF-8 is taken as such.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii && IsValidUtf8(bytes))
        return {0, {TTextEncoding::Utf8, TTextEncoding::Cp932}};
    return {0, {TTextEncoding::Cp932, TTextEncoding::Utf8}};
}

TEncodedLineReader::TEncodedLineReader(std::string_view bytes, TTextEncoding encoding)
    : Rest(bytes), Encoding(encoding) {}

bool TEncodedLineReader::IsWide() const {
    return Encoding == TTextEncoding::Utf16LE || Encoding == TTextEncoding::Utf16BE;
}

// A line of UTF-16 ends at the code unit CR or LF; no unit of a surrogate pair has
// those values. An odd last byte ends no line, and converting it fails.
std::optional<std::string_view> TEncodedLineReader::NextWideBytes() {
    if (Rest.empty())
        return std::nullopt;
    auto unit = [&](std::size_t at) -> unsigned {
        if (at + 1 >= Rest.size())
            return 0xFFFF;
        const unsigned first = static_cast<unsigned char>(Rest[at]);
        const unsigned second = static_cast<unsigned char>(Rest[at + 1]);
        return Encoding == TTextEncoding::Utf16LE ? first | second << 8 : first << 8 | second;
    };
    std::size_t end = 0;
    while (end < Rest.size() && unit(end) != '\r' && unit(end) != '\n')
        end += 2;
    const std::string_view line = Rest.substr(0, std::min(end, Rest.size()));
    const bool crLf = unit(end) == '\r' && unit(end + 2) == '\n';
    Rest.remove_prefix(std::min(Rest.size(), end + (crLf ? 4 : 2)));
    return line;
}

// In CP932 and UTF-8 no byte of a longer character is a CR or LF, so their lines
// are found in the bytes before converting them.
std::optional<std::string_view> TEncodedLineReader::NextBytes() {
    if (IsWide())
        return NextWideBytes();
    TLineCursor cursor(Rest);
    const auto line = cursor.Next();
    Rest = cursor.Remaining();
    return line;
}

std::size_t TEncodedLineReader::CountLines(std::size_t atMost) const {
    TEncodedLineReader ahead(Rest, Encoding);
    std::size_t count = 0;
    while (count < atMost && ahead.NextBytes())
        ++count;
    return count;
}

std::optional<std::string_view> TEncodedLineReader::Next() {
    const auto line = NextBytes();
    if (!line)
        return std::nullopt;
    if (Encoding == TTextEncoding::Utf8) {
        if (!IsValidUtf8(*line))
            throw TTextDecodeError("a line is not valid UTF-8");
        return line;
    }
    // CP932 keeps every ASCII byte as it is; such lines, which most are, skip iconv.
    if (Encoding == TTextEncoding::Cp932 && IsAscii(*line))
        return line;
    auto text = ConvertText(*line, Encoding, TTextEncoding::Utf8);
    if (!text)
        throw TTextDecodeError(std::string("a line is not valid ") + IconvName(Encoding));
    Converted = std::move(*text);
    return Converted;
}

std::size_t Utf16Length(std::string_view utf8) {
    return CountUtf16(utf8, std::numeric_limits<std::size_t>::max()).Units;
}

std::string_view Utf16Prefix(std::string_view utf8, std::size_t units) {
    return utf8.substr(0, CountUtf16(utf8, units).Bytes);
}
