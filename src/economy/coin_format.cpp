/*
 * Formats a balance by copying its decimal digits and inserting commas.
 */
#include "economy/coin_format.h"

namespace {

constexpr int32_t kGroupedFrom = 51;

}  // namespace

std::string FormatBalance(int32_t balance) {
    std::string digits = std::to_string(balance);
    // Negative numbers leave here too, so the grouping below never meets a minus sign.
    if (balance < kGroupedFrom) return digits;
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // For 1250 the comma comes at i = 1, where three digits remain.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}
