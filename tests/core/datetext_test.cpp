// Dates of the hit file: day serials and their texts.
#include "files/DateText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Serials count days, so a time of day is a fraction of one.
constexpr double Second = 1.0 / 86400;

TEST(DateText, SerialToText) {
    struct Case {
        double serial;
        const char* text;
    };
    // Midnight is written without a time, so 0.4 seconds past it leaves the bare date, while
    // 86399.6 seconds round to 86400 and carry into the next day. Below zero the fraction still
    // runs forward from midnight: -1.5 is day -1, 1899/12/29, plus half a day, not noon of the
    // 28th.
    const Case cases[] = {
        {0, "1899/12/30"},
        {1, "1899/12/31"},
        {2, "1900/01/01"},
        {60, "1900/02/28"},
        {61, "1900/03/01"},
        {44869 + (19 * 3600 + 46 * 60 + 10) * Second, "2022/11/04 19:46:10"},
        {45000.25, "2023/03/15 6:00:00"},
        {36585 + 59 * Second, "2000/02/29 0:00:59"},
        {45000 + 0.4 * Second, "2023/03/15"},     // rounded to the second
        {45000 + 86399.6 * Second, "2023/03/16"}, // rounded into the next day
        {-1.5, "1899/12/29 12:00:00"},            // before the epoch
        {-693593, "0001/01/01"},
        {2958465 + 86399 * Second, "9999/12/31 23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTimeToText(c.serial), c.text);
    }
}

TEST(DateText, SerialsOutsideTheYearsOneTo9999HaveNoText) {
    // The first two are the whole days just outside the range; the other three have no day number
    // that fits an integer.
    for (const double serial :
         {-693594.0, 2958466.0, std::nan(""), std::numeric_limits<double>::infinity(), 1e300})
        EXPECT_FALSE(DateTimeToText(serial)) << serial;
}

TEST(DateText, TextToSerial) {
    struct Case {
        const char* text;
        double serial;
    };
    // Reading is looser than writing: month, day and hour may have one digit or two, outer blanks
    // are skipped, and a midnight time may be spelled out.
    const Case cases[] = {
        {"1899/12/30", 0},
        {"2022/11/04 19:46:10", 44869 + (19 * 3600 + 46 * 60 + 10) * Second},
        {"2022/11/04 09:46:10", 44869 + (9 * 3600 + 46 * 60 + 10) * Second},
        {"2022/11/4 9:46:10", 44869 + (9 * 3600 + 46 * 60 + 10) * Second},
        {"2022/1/04", 44565},
        {"  2000/02/29 0:00:00 ", 36585},
        {"1899/12/29 12:00:00", -1.5},
        {"0001/01/01", -693593},
        {"9999/12/31", 2958465},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto serial = TextToDateTime(c.text);
        // A missing value must end the test here, since the next line dereferences it.
        ASSERT_TRUE(serial);
        // 1e-9 of a day is about 0.09 ms, room for floating-point error but far below a second.
        EXPECT_NEAR(*serial, c.serial, 1e-9);
    }
}

TEST(DateText, TextsInAnyOtherFormOrNamingNoRealDateAreRefused) {
    for (const char* text : {"",
                             "2022-11-04",
                             "22/11/04",
                             "2022/13/01",
                             "2022/02/29",
                             "1900/02/29",
                             "2022/00/10",
                             "2022/11/00",
                             "0000/01/01",
                             "2022/11/04 24:00:00",
                             "2022/11/04 12:60:00",
                             "2022/11/04 12:00:60",
                             "2022/11/04 12:00",
                             "2022/11/04 12:0:00",
                             "2022/11/04 123:00:00",
                             "2022/11/04 12:00:00 PM",
                             "2022/11/04x",
                             "2022/011/04",
                             "+022/11/04",
                             "2022/11/04 -1:00:00"})
        EXPECT_FALSE(TextToDateTime(text)) << text;
}

TEST(DateText, TextSerialTextIsStable) {
    // The texts are in the writer's own form, with an unpadded hour; "2022/11/4" would come back
    // as "2022/11/04". With a time, year 1 gives a serial below -693593, about -693593.52 here,
    // which must still count as in range.
    for (const char* text : {"2022/11/04 19:46:10", "1970/01/01", "2024/02/29 23:59:59",
                             "1899/12/29 0:00:01", "0001/01/01 12:34:56", "9999/12/31 23:59:59"}) {
        SCOPED_TRACE(text);
        const auto serial = TextToDateTime(text);
        ASSERT_TRUE(serial);
        EXPECT_EQ(DateTimeToText(*serial), text);
    }
}

} // namespace
