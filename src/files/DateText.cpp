/*
 * Converts between date texts and serial day numbers, where the whole part counts days from 30
 * December 1899 and the fraction is the time of day. Both writers go through one step that checks
 * the range, rounds to whole seconds and splits the serial into calendar parts; the reader parses
 * date and time separately and joins them. Failure is reported as an empty optional. Before day 0
 * the fraction still counts forward in the day, so both directions must treat its sign alike.
 */
#include "files/DateText.h"

#include "files/TextLines.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

struct TCivilDate {
    int Year;
    int Month;
    int Day;
};

// Days from 1 March of year 0 in the proleptic Gregorian calendar (after
// H. Hinnant's days_from_civil), shifted so that 30 December 1899 is day 0.
long long SerialFromCivil(TCivilDate date) {
    // The year is counted from March, which puts the leap day last; January and February belong to
    // the year before. Years from 1 up keep y at 0 or more, so plain division finds the 400-year
    // era.
    const int y = date.Year - (date.Month <= 2);
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = date.Month > 2 ? date.Month - 3 : date.Month + 9;
    // Gives the days before the month without a table: for December, 9 months from March, (153 * 9
    // + 2) / 5 is 275.
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + date.Day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr long long serialOfEpoch = 693899; // 30 December 1899 counted the same way
    return static_cast<long long>(era) * 146097 + dayOfEra - serialOfEpoch;
}

// Inverse of SerialFromCivil. It needs serial + 693899 to be non-negative, as the division
// truncates toward zero; FirstSerial gives 306, which comes out as 1 January of year 1.
TCivilDate CivilFromSerial(long long serial) {
    const long long z = serial + 693899;
    const long long era = z / 146097;
    const long long dayOfEra = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives the year; the last term
    // keeps day 146096, the era's closing 29 February, in year 399.
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month =
        static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
    return {year, month, day};
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table directly.
int DaysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

constexpr long long FirstSerial = -693593; // 1 January of year 1
constexpr long long LastSerial = 2958465;  // 31 December 9999

// Reads a number of minDigits to maxDigits digits at pos, followed by `end`
// (or by the end of the text when end is '\0').
std::optional<int> ReadField(std::string_view text, std::size_t& pos, int minDigits, int maxDigits,
                             char end) {
    std::size_t digits = 0;
    while (pos + digits < text.size() && digits < static_cast<std::size_t>(maxDigits) &&
           text[pos + digits] >= '0' && text[pos + digits] <= '9')
        ++digits;
    if (digits < static_cast<std::size_t>(minDigits))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data() + pos, text.data() + pos + digits, value);
    pos += digits;
    // The digit limit also works through this test: a five-digit year stops after four digits and
    // fails because the next character is not the separator.
    if (end == '\0' ? pos != text.size() : (pos >= text.size() || text[pos] != end))
        return std::nullopt;
    if (end != '\0')
        ++pos;
    return value;
}

std::optional<long long> ReadDate(std::string_view text) {
    std::size_t pos = 0;
    const auto year = ReadField(text, pos, 4, 4, '/');
    const auto month = year ? ReadField(text, pos, 1, 2, '/') : std::nullopt;
    const auto day = month ? ReadField(text, pos, 1, 2, '\0') : std::nullopt;
    // The order matters: the month is checked before DaysInMonth uses it, and a missing day covers
    // a failure in an earlier field too.
    if (!day || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month))
        return std::nullopt;
    return SerialFromCivil({*year, *month, *day});
}

// The hour may have one digit, minutes and seconds need two: 7:05:09 gives 25509.
std::optional<int> ReadTime(std::string_view text) {
    std::size_t pos = 0;
    const auto hour = ReadField(text, pos, 1, 2, ':');
    const auto minute = hour ? ReadField(text, pos, 2, 2, ':') : std::nullopt;
    const auto second = minute ? ReadField(text, pos, 2, 2, '\0') : std::nullopt;
    if (!second || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return (*hour * 60 + *minute) * 60 + *second;
}

} // namespace

namespace {

struct TDateTimeParts {
    TCivilDate Date;
    long long Seconds; // of the day
};

// The calendar day and the second of the day of a serial, rounded to whole seconds.
std::optional<TDateTimeParts> PartsOfSerial(double serial) {
    // Rejects NaN, infinities and huge values before the cast to an integer. The extra day at each
    // end admits times within the first and last days; the exact check follows after rounding.
    if (!std::isfinite(serial) || serial < FirstSerial - 1 || serial > LastSerial + 1)
        return std::nullopt;
    // The day is the whole part; the time of day is the fraction's size also for
    // days before the epoch, whose serials run toward minus infinity.
    long long day = static_cast<long long>(std::trunc(serial));
    long long seconds = std::llround(std::fabs(serial - static_cast<double>(day)) * SecondsPerDay);
    // A time that rounds up to 24:00:00 becomes midnight of the next day. This holds for negative
    // serials too: -1.999999 is the end of day -1 and becomes day 0.
    if (seconds == SecondsPerDay) {
        ++day;
        seconds = 0;
    }
    if (day < FirstSerial || day > LastSerial)
        return std::nullopt;
    return TDateTimeParts{CivilFromSerial(day), seconds};
}

} // namespace

std::optional<std::string> DateTimeToText(double serial) {
    const auto parts = PartsOfSerial(serial);
    if (!parts)
        return std::nullopt;
    const auto& [date, seconds] = *parts;
    char buffer[32];
    int length =
        std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", date.Year, date.Month, date.Day);
    // Midnight is written as the date alone, which TextToDateTime reads back as a whole number:
    // 1.0 gives 1899/12/31, 1.5 gives 1899/12/31 12:00:00.
    if (seconds != 0)
        length += std::snprintf(buffer + length, sizeof buffer - length, " %lld:%02lld:%02lld",
                                seconds / 3600, seconds / 60 % 60, seconds % 60);
    return std::string(buffer, length);
}

// Unlike DateTimeToText, it writes the time at midnight too and pads the hour. TextToDateTime does
// not accept this form, as it expects slashes.
std::optional<std::string> DateTimeToIso(double serial) {
    const auto parts = PartsOfSerial(serial);
    if (!parts)
        return std::nullopt;
    const auto& [date, seconds] = *parts;
    char buffer[32];
    const int length =
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02lld:%02lld:%02lld", date.Year,
                      date.Month, date.Day, seconds / 3600, seconds / 60 % 60, seconds % 60);
    return std::string(buffer, length);
}

std::optional<double> TextToDateTime(std::string_view text) {
    text = Trimmed(text);
    const std::size_t blank = text.find(' ');
    const auto day = ReadDate(text.substr(0, blank));
    if (!day)
        return std::nullopt;
    if (blank == std::string_view::npos)
        return static_cast<double>(*day);
    const auto seconds = ReadTime(Trimmed(text.substr(blank)));
    if (!seconds)
        return std::nullopt;
    const double fraction = static_cast<double>(*seconds) / SecondsPerDay;
    // Mirrors PartsOfSerial: 18:00:00 on 29 December 1899 is day -1 with fraction 0.75 and gives
    // -1.75. Adding the fraction would give -0.25, which reads back as 06:00:00 on day 0.
    return *day < 0 ? *day - fraction : *day + fraction;
}
