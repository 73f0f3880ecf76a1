/*
 * Scores arrows from their positions, converts score codes, face types and record kinds to and
 * from text, and maps face units to pixels and back. PlaceArrow stores the code ArrowPosToPoint
 * finds; the totals and counts read that stored code and do not score again. Shots are numbered
 * from 1, and ShtLmtInEnd decides which of them form an end. Entries above ShotCount may still
 * hold shots taken back, so ShotCount, not the length of Arrows, tells where the record ends.
 */
#include "model/HitDataType.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

int TShootRec::TotalPoints() const {
    int sum = 0;
    for (int i = 1; i <= ShotCount && i < static_cast<int>(Arrows.size()); ++i)
        sum += ScoreToPoints(Arrows[i].Score);
    return sum;
}

// Compares codes, not points, so "10" does not count an X. The limit is n alone, so an n above
// ShotCount also takes in entries that are not current shots.
int TShootRec::CountScore(const std::string& text, int n) const {
    const std::uint8_t code = TextToScore(text);
    int count = 0;
    for (int i = 1; i <= n && i < static_cast<int>(Arrows.size()); ++i)
        count += Arrows[i].Score == code;
    return count;
}

// Taking 1 off first keeps the last shot in its own end: with 6 shots an end, shot 6 gives 5 / 6 +
// 1 = 1 and shot 7 gives 2.
int TShootRec::EndOfShot(int n) const {
    if (ShtLmtInEnd <= 0)
        return 0;
    return (n - 1) / ShtLmtInEnd + 1;
}

// ShtLmtInEnd must be above 0 here, as it divides. With 6 an end, shot 12 is a multiple and gives
// 12 - 6 + 1 = 7, as shot 8 does through 8 / 6 * 6 + 1. For n = 0 the result is 0, meaning no
// shot.
int TShootRec::FirstShotOfEnd(int n) const {
    const int s = ShtLmtInEnd;
    const int first = (n + s) % s == 0 ? n - s + 1 : (n / s) * s + 1;
    return first < 1 ? 0 : first;
}

// Needs ShtLmtInEnd above 0 as well. The end's last slot is cut to ShotCount: with 6 an end and 10
// shots, shot 8 gives 12, then 10.
int TShootRec::LastShotOfEnd(int n) const {
    const int s = ShtLmtInEnd;
    int last = (n + s) % s == 0 ? n : (n / s + 1) * s;
    if (last <= 0)
        last = 0;
    if (last >= ShotCount)
        last = ShotCount;
    return last;
}

// Leaves first and last untouched for an end past the grid, so the caller must set them
// beforehand. An end not yet begun gives an empty range with last below first: with 6 an end and 8
// shots, end 3 gives 13 and 8.
void TShootRec::ShotRangeOfEnd(int e, int& first, int& last) const {
    if (e > EndLmtNum)
        return;
    first = (e - 1) * ShtLmtInEnd + 1;
    last = first + ShtLmtInEnd - 1;
    if (ShotCount < last)
        last = ShotCount;
}

void TShootRec::SetGridSize(int shotsPerEnd, int ends) {
    ShtLmtInEnd = shotsPerEnd;
    EndLmtNum = ends;
    Arrows.resize(static_cast<std::size_t>(std::max(0, TotalShots())) + 1);
}

// Works on a copy; the length of Arrows stays, since the entries are reset and not removed.
TShootRec TShootRec::WithoutTakenBackShots() const {
    TShootRec stored = *this;
    for (std::size_t i = std::max(ShotCount, 0) + 1; i < stored.Arrows.size(); ++i)
        stored.Arrows[i] = {};
    return stored;
}

// An i beyond Arrows throws std::out_of_range. The cast turns the rule's -1 into 255, which is
// ScoreOutside. ShotCount is not raised here.
void TShootRec::PlaceArrow(int i, TPoint pos, int divisor, int ringCount, bool xTen) {
    TArrowPosRec& shot = Arrows.at(i);
    shot.Index = i;
    shot.PosX = pos.x;
    shot.PosY = pos.y;
    shot.Score = static_cast<std::uint8_t>(ArrowPosToPoint(pos, divisor, ringCount, xTen));
    shot.Counted = 1;
}

// A ring is 100 units wide. The distance is shortened by 100 / divisor and lengthened by 2 before
// it is rounded and sorted into a band. For (250, 0) and divisor 6 that is 250 - 16.67 + 2 =
// 235.33, rounded to 235, and 10 - 234 / 100 = 8.
int TShootRec::ArrowPosToPoint(TPoint pos, int divisor, int ringCount, bool xTen) {
    // Each square is below 2^62 and their sum below 2^63, so unsigned 64 bits hold
    // it for every position a file can give, down to (-2^31, -2^31); the long
    // double root of so large a whole number is exact enough to tell the bands apart.
    const auto square = [](std::int32_t v) {
        // Widened before abs, because -2^31 has no positive counterpart in 32 bits.
        const auto magnitude = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(v)));
        return magnitude * magnitude;
    };
    const long double d = std::sqrt(static_cast<long double>(square(pos.x) + square(pos.y)));
    double e = static_cast<double>(d - 100.0L / divisor + 2);
    if (e < 0)
        e = 0;
    const double f = std::nearbyint(e);
    if (f > 2000)
        return -1;
    if (f > 1000)
        return ScoreMiss;
    // Taking 1 off puts a ring's outer edge in that ring: 100 gives 10 - 99 / 100 = 10, and 101
    // gives 9.
    const int band = f <= 50 ? ScoreX : 10 - static_cast<int>((f - 1) / 100);
    if (band == ScoreX)
        return xTen ? ScoreX : 10;
    // With 5 rings the lowest band that scores is 11 - 5 = 6, so a 5 becomes a miss.
    return band < 11 - ringCount ? ScoreMiss : band;
}

// The grid is assigned directly and not through SetGridSize, so the target's Arrows keeps its old
// length. Version, Spare and ShotCount stay too.
void CopyMemoItems(const TShootRec& source, TShootRec& target) {
    target.Memo.FileName = source.Memo.FileName;
    target.Memo.MemoText = source.Memo.MemoText;
    target.Memo.Date = source.Memo.Date;
    target.Memo.Condition = source.Memo.Condition;
    target.Memo.Distance = source.Memo.Distance;
    target.Memo.FaceType = source.Memo.FaceType;
    target.Memo.RecordKind = source.Memo.RecordKind;
    target.EndLmtNum = source.EndLmtNum;
    target.ShtLmtInEnd = source.ShtLmtInEnd;
}

// Codes above 11, ScoreOutside among them, give an empty text, which TextToScore reads back as a
// miss.
std::string ScoreToText(std::uint8_t code) {
    if (code == ScoreMiss)
        return "M";
    if (code == ScoreX)
        return "X";
    if (code <= 10)
        return std::to_string(code);
    return {};
}

std::optional<std::int32_t> DecimalInteger(std::string_view text) {
    // from_chars takes a "-" but no "+"; a "+" is skipped only before a digit, so
    // that "+-3" stays no number.
    if (text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first foreign character, so "12a" is refused because stop is short
    // of the end.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

namespace {
// A decimal integer as the score texts hold it; anything else is a conversion error.
int ParseDecimal(const std::string& text) {
    const auto value = DecimalInteger(text);
    if (!value)
        throw std::invalid_argument("'" + text + "' is not a valid integer value");
    return *value;
}
} // namespace

std::uint8_t TextToScore(const std::string& text) {
    if (text == "X")
        return ScoreX;
    if (text == "M" || text.empty())
        return ScoreMiss;
    return static_cast<std::uint8_t>(ParseDecimal(text));
}

// Gives points where TextToScore gives codes: "X" is 10 here and 11 there.
int TextToPoints(const std::string& text) {
    if (text == "X")
        return 10;
    if (text == "M" || text.empty())
        return 0;
    return ParseDecimal(text);
}

int ScoreToPoints(std::uint8_t code) {
    if (code <= 10)
        return code;
    return code == ScoreX ? 10 : 0;
}

std::string FaceTypeToText(int faceType) {
    switch (faceType) {
    case F40:
        return "F40";
    case F60:
        return "F60";
    case F80:
        return "F80";
    case F122:
        return "F122";
    default:
        return "ELSE";
    }
}

// "F80" needs no test, as it shares the result for unknown texts.
TFaceType TextToFaceType(const std::string& text) {
    if (text == "F40")
        return F40;
    if (text == "F60")
        return F60;
    if (text == "F122")
        return F122;
    return F80;
}

namespace {
// Indexed by TRecordKind, so the order must follow the enum's values.
const char* const RecordKindTexts[] = {"Practice", "Game", "Imaging", "Template"};
}

std::string RecordKindToText(int kind) {
    return kind >= Practice && kind <= Template ? RecordKindTexts[kind] : "";
}

std::uint8_t TextToRecordKind(const std::string& text) {
    for (std::uint8_t kind = Practice; kind <= Template; ++kind)
        if (text == RecordKindTexts[kind])
            return kind;
    return Practice;
}

int Nearest(double v) {
    // Values beyond the int range (only from absurd input) are held at its ends.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Written as a negated comparison so that NaN, which compares false with everything, lands
    // here too and becomes 0. The limits come before the cast, which is undefined for values an
    // int cannot hold.
    if (!(v > lowest))
        return std::isnan(v) ? 0 : std::numeric_limits<int>::min();
    if (v > highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(std::nearbyint(v));
}

std::string FormatNumber(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Round the decimal digits half away from zero; the tiny nudge keeps values
    // such as 2.675, stored a hair below, on the side a reader expects.
    const double scaled = v * scale;
    // For 1.005 and two decimals the product falls just under 100.5; the nudge lifts it over,
    // giving 101 and "1.01". copysign pushes negative values the other way, so both signs round
    // alike.
    const double rounded =
        std::round(scaled + std::copysign(1e-9 * std::max(1.0, std::fabs(scaled)), scaled));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded / scale + 0.0);
    std::string text = buffer;
    if (text.starts_with("-") && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1); // no "-0.00"
    return text;
}

// The products are whole numbers (formed in 64 bits so that no position can
// overflow them); only the division is done in floating point.
TPoint FaceToPixel(TPoint pos, TPoint center, int zoom, int size) {
    // At zoom 1 the picture's size spans 2000 face units: with size 400, 1000 units are 200
    // pixels. Y is subtracted because face y grows upwards and pixel y downwards.
    const long long scale = static_cast<long long>(zoom) * size;
    return {Nearest(center.x + pos.x * scale / 2000.0), Nearest(center.y - pos.y * scale / 2000.0)};
}

// Inverse of FaceToPixel up to rounding; size and zoom must not be 0, as their product divides.
TPoint PixelToFace(TPoint pixel, TPoint center, int zoom, int size) {
    const double scale = static_cast<double>(size) * zoom;
    return {Nearest((static_cast<long long>(pixel.x) - center.x) * 2000 / scale),
            Nearest((static_cast<long long>(center.y) - pixel.y) * 2000 / scale)};
}

// The cast on the first factor makes the whole product 64 bits wide.
int FaceLenToPixel(int length, int size, int zoom) {
    return Nearest(static_cast<long long>(length) * size * zoom / 2000.0);
}
