// Dates of the hit file: "yyyy/MM/dd H:mm:ss", or only "yyyy/MM/dd" at midnight,
// for a day serial (whole days since 30 December 1899 plus the fraction of the day).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text of a day serial, rounded to whole seconds; nullopt when the serial is
// not a number or lies outside the years 1 to 9999.
std::optional<std::string> DateTimeToText(double serial);
// The same moment in ISO 8601, "yyyy-MM-ddTHH:mm:ss" (midnight written out too).
std::optional<std::string> DateTimeToIso(double serial);

// The day serial of a date text in the form DateTimeToText writes (a zero-padded
// hour and a month or day of one digit are read too); nullopt when the text is
// in no such form or names no real date and time.
std::optional<double> TextToDateTime(std::string_view text);
