// The level clock's label for a remaining time.
#include <gtest/gtest.h>

#include "level/game_manager.h"

namespace {

struct ClockCase {
    float remaining;
    const char* label;
    float minutes, seconds;
};

class ClockLabelTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockLabelTest, Formats) {
    const ClockCase& c = GetParam();
    float m = -1, s = -1;
    EXPECT_EQ(GameManager::ClockLabel(c.remaining, m, s), c.label) << c.remaining;
    EXPECT_EQ(m, c.minutes);
    EXPECT_EQ(s, c.seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClockLabelTest,
    ::testing::Values(ClockCase{200, "03:20", 3, 20}, ClockCase{125, "02:05", 2, 5},
                      ClockCase{160, "02:40", 2, 40}, ClockCase{0, "00:00", 0, 0},
                      ClockCase{37.2f, "00:37", 0, 37},
                      // A remainder that rounds to 60 is carried, never shown as :60.
                      ClockCase{59.6f, "01:00", 1, 0}, ClockCase{119.5f, "02:00", 2, 0},
                      ClockCase{59.4f, "00:59", 0, 59},
                      // Halves go to the even number.
                      ClockCase{0.5f, "00:00", 0, 0}, ClockCase{1.5f, "00:02", 0, 2},
                      ClockCase{600, "10:00", 10, 0}, ClockCase{6000, "100:00", 100, 0}));

}  // namespace
