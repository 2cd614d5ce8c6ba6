/*
 * Checks time and decimal formatting against fixed strings, and the clamps, which change their
 * first argument in place, with reversed bounds and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/format.hpp"

namespace {

TEST(Format, Times) {
    struct Case {
        int ms, short_form;
        const char* text;
    };
    // The long form lets minutes run past 59. The short form drops them and cuts to hundredths:
    // 65432 ms is 1 min 5.432 s, so "05:43".
    for (const Case c : {Case{0, 0, "00:00:000"}, Case{65432, 0, "01:05:432"}, Case{754003, 0, "12:34:003"},
                         Case{6000000, 0, "100:00:000"}, Case{65432, 1, "05:43"}, Case{59999, 1, "59:99"},
                         Case{1005, 1, "01:00"}, Case{-1500, 1, "-01:50"}}) {
        EXPECT_EQ(core::FormatTime(c.ms, c.short_form), c.text) << c.ms;
    }
}

TEST(Format, DecimalsAreCutNotRounded) {
    struct Case {
        float value;
        int n;
        const char* text;
    };
    // Digits are cut towards zero, so -0.25 gives "-0.2", and a request for 20 decimals yields
    // eight.
    for (const Case c : {Case{7.99f, 0, "7"}, Case{5.3f, 3, "5.300"}, Case{4.6789f, 2, "4.67"},
                         Case{2.5f, 20, "2.50000000"}, Case{1234.5f, 1, "1234.5"}, Case{-0.25f, 1, "-0.2"}}) {
        EXPECT_EQ(core::FormatDecimals(c.value, c.n), c.text) << c.value;
    }
}

TEST(Format, Clamps) {
    int value = 150;
    core::ClampInt(value, 0, 100);
    EXPECT_EQ(value, 100);
    value = -3;
    core::ClampInt(value, 0, 100);
    EXPECT_EQ(value, 0);
    // With the minimum above the maximum, the maximum wins.
    value = 5;
    core::ClampInt(value, 10, 1);
    EXPECT_EQ(value, 1);
    // NaN compares false with both bounds, yet must come out as the maximum.
    float not_a_number = std::nanf("");
    core::ClampFloat(not_a_number, 0.1f, 1.0f);
    EXPECT_EQ(not_a_number, 1.0f);
    double not_a_double = std::nan("");
    core::ClampDouble(not_a_double, -10, 5);
    EXPECT_EQ(not_a_double, 5.0);
    double big = 1e300;
    core::ClampDouble(big, 0, 1);
    EXPECT_EQ(big, 1.0);
}

}  // namespace
