// The wallet's label text: plain up to 50, grouped by threes from 51 on.
#include "economy/coin_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Runs FormatBalance once for each row of a table that pairs a balance with the exact text
// expected. The rows sit on both sides of the places where the rule or the number of commas
// changes, such as 50 and 51 or 999 and 1000, and at both ends of int32_t, whose smallest value
// has no positive counterpart.
struct BalanceCase {
    int32_t balance;
    const char* label;
};

class FormatBalanceTest : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(FormatBalanceTest, Writes) {
    EXPECT_EQ(FormatBalance(GetParam().balance), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatBalanceTest,
    ::testing::Values(BalanceCase{0, "0"}, BalanceCase{7, "7"}, BalanceCase{50, "50"},
                      BalanceCase{51, "51"}, BalanceCase{999, "999"}, BalanceCase{1000, "1,000"},
                      BalanceCase{1250, "1,250"}, BalanceCase{12345, "12,345"},
                      BalanceCase{999999, "999,999"}, BalanceCase{1000000, "1,000,000"},
                      BalanceCase{std::numeric_limits<int32_t>::max(), "2,147,483,647"},
                      // The threshold is 50, not 0: negative balances stay plain.
                      BalanceCase{-20, "-20"}, BalanceCase{-5000, "-5000"},
                      BalanceCase{std::numeric_limits<int32_t>::min(), "-2147483648"}));

}  // namespace
