#pragma once
// Comparing what a script reads with the value it expects. Numbers compare
// numerically; texts, flags, null and vectors with == and != (vectors
// component by component); ~= holds for numbers and vectors within 1e-3.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/value.h"

namespace hs::scenario {

enum class CompareOp { kEq, kNe, kLt, kLe, kGt, kGe, kNear };

std::optional<CompareOp> ParseCompareOp(std::string_view text);
const char* CompareOpText(CompareOp op);

struct Comparison {
    bool holds = false;
    std::string mismatch;  // set when the two cannot be compared with that operator
};

// `actual OP expected`. A reference compares with null (empty or gone) and
// with a text (its path, "/A/B" or "/A/B:Class"); an asset with a text (its path).
Comparison Compare(const Value& actual, CompareOp op, const Value& expected);

// A value as reports show it: texts quoted, numbers exactly, so that a failed
// == on 0.1 held in a float shows why.
std::string Show(const Value& v);

}  // namespace hs::scenario
