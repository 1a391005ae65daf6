// Lengths scaled between screen resolutions: the ratio, rounding both ways, and no scaling for
// a resolution that is not one.
#include <gtest/gtest.h>

#include "DpiScale.h"

TEST(DpiScale, LengthsFollowTheResolution) {
    const struct {
        int length, toDpi, fromDpi, expected;
    } cases[] = {
        {70, 144, 96, 105},  {16, 144, 96, 24},  {105, 96, 144, 70}, {-15, 144, 96, -23},
        {-12, 120, 96, -15}, {1, 144, 96, 2},    {3, 96, 192, 2},    {-3, 96, 192, -2},
        {0, 144, 96, 0},     {123, 96, 96, 123}, {50, 0, 96, 50},    {50, 144, -1, 50},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gui::DpiScaled(c.length, c.toDpi, c.fromDpi), c.expected)
            << c.length << " at " << c.fromDpi << " to " << c.toDpi;
    }
}
