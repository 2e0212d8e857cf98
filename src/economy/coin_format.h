#pragma once
// How the wallet writes a coin balance on its label.
#include <cstdint>
#include <string>

// Up to 50 (zero and negative balances included) a plain decimal number; from
// 51 on the pattern "###,###,###,###": digits in groups of three separated by
// commas (51, 1,250, 1,000,000).
std::string FormatBalance(int32_t balance);
