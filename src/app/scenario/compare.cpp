/*
 * Decides `actual OP expected` and puts operators and values into words for reports. Compare
 * chooses the rule by the kind of the expected value, not the actual one, and passes the work to
 * Numbers or Equality. A pairing that no rule covers ends in Cannot, whose mismatch text tells
 * "not comparable" apart from a comparison that is merely false. Parsing and printing an operator
 * read the same table in opposite directions.
 */
#include "app/scenario/compare.h"

#include <fmt/format.h>

#include <cmath>

namespace hs::scenario {

namespace {

constexpr double kNear = 1e-3;

struct OpName {
    CompareOp op;
    std::string_view text;
};
// Keep the texts string literals: CompareOpText returns text.data() as a C string, which relies on
// the terminating zero.
constexpr OpName kOps[] = {{CompareOp::kEq, "=="},  {CompareOp::kNe, "!="}, {CompareOp::kLt, "<"},
                           {CompareOp::kLe, "<="},  {CompareOp::kGt, ">"},  {CompareOp::kGe, ">="},
                           {CompareOp::kNear, "~="}};

Comparison Holds(bool b) { return {b, {}}; }

Comparison Cannot(const Value& actual, CompareOp op, const Value& expected) {
    return {false, fmt::format("{} {} {} cannot be compared", actual.KindName(), CompareOpText(op),
                               expected.KindName())};
}

// For kinds without an order: asking for < or ~= gives a mismatch even when the two are equal.
Comparison Equality(bool equal, CompareOp op, const Value& actual, const Value& expected) {
    if (op == CompareOp::kEq) return Holds(equal);
    if (op == CompareOp::kNe) return Holds(!equal);
    return Cannot(actual, op, expected);
}

Comparison Numbers(double a, CompareOp op, double b) {
    switch (op) {
        case CompareOp::kEq:
            return Holds(a == b);
        case CompareOp::kNe:
            return Holds(a != b);
        case CompareOp::kLt:
            return Holds(a < b);
        case CompareOp::kLe:
            return Holds(a <= b);
        case CompareOp::kGt:
            return Holds(a > b);
        case CompareOp::kGe:
            return Holds(a >= b);
        case CompareOp::kNear:
            // The tolerance is absolute, whatever the size of the numbers: 1000.0005 ~= 1000
            // holds, 0.002 ~= 0 does not.
            return Holds(std::fabs(a - b) <= kNear);
    }
    return {};
}

std::optional<Vec3> AsVector(const Value& v) {
    if (auto* x = v.As<Vec3>()) return *x;
    auto* l = v.As<Value::List>();
    if (!l || l->size() != 3) return std::nullopt;
    Vec3 r;
    for (int i = 0; i < 3; ++i) {
        auto* d = (*l)[i].As<double>();
        if (!d) return std::nullopt;
        // Narrowed so that a listed 0.1 becomes the same float an expected vector holds; left as a
        // double it would differ and == would fail.
        r[i] = float(*d);
    }
    return r;
}

bool IsEmptyReference(const Value& v) {
    if (auto* o = v.As<Ref<Object>>()) return !o->get();
    if (auto* c = v.As<Ref<Component>>()) return !c->get();
    return false;
}

}  // namespace

std::optional<CompareOp> ParseCompareOp(std::string_view text) {
    for (auto& o : kOps)
        if (o.text == text) return o.op;
    return std::nullopt;
}

const char* CompareOpText(CompareOp op) {
    for (auto& o : kOps)
        if (o.op == op) return o.text.data();
    return "?";
}

Comparison Compare(const Value& actual, CompareOp op, const Value& expected) {
    // Null accepts an actual value of any kind, so `5 != null` holds instead of being a mismatch.
    if (expected.IsNull())
        return Equality(actual.IsNull() || IsEmptyReference(actual), op, actual, expected);
    if (auto* b = expected.As<double>()) {
        auto* a = actual.As<double>();
        return a ? Numbers(*a, op, *b) : Cannot(actual, op, expected);
    }
    if (auto* b = expected.As<bool>()) {
        auto* a = actual.As<bool>();
        return a ? Equality(*a == *b, op, actual, expected) : Cannot(actual, op, expected);
    }
    if (auto* b = expected.As<std::string>()) {
        if (auto* a = actual.As<std::string>()) return Equality(*a == *b, op, actual, expected);
        bool named =
            actual.As<Ref<Object>>() || actual.As<Ref<Component>>() || actual.As<AssetRef>();
        return named ? Equality(actual.ToString() == *b, op, actual, expected)
                     : Cannot(actual, op, expected);
    }
    if (auto* b = expected.As<Vec3>()) {
        auto a = AsVector(actual);
        if (!a) return Cannot(actual, op, expected);
        if (op == CompareOp::kNear) {
            bool near = true;
            // Judged per axis, not by distance: 0.0009 off on all three axes still holds.
            for (int i = 0; i < 3; ++i) near = near && std::fabs((*a)[i] - (*b)[i]) <= kNear;
            return Holds(near);
        }
        return Equality(*a == *b, op, actual, expected);
    }
    return Cannot(actual, op, expected);
}

static std::string Number(double d) {
    // The bound keeps the cast within int64_t. Infinity equals its own floor but fails the bound,
    // and NaN fails the first test, so both are left to fmt.
    if (d == std::floor(d) && std::fabs(d) < 1e15) return fmt::format("{}", int64_t(d));
    return fmt::format("{}", d);
}

std::string Show(const Value& v) {
    if (auto* s = v.As<std::string>()) return "\"" + *s + "\"";
    if (auto* d = v.As<double>()) return Number(*d);
    if (auto* x = v.As<Vec3>()) return fmt::format("{} {} {}", x->x, x->y, x->z);
    return v.ToString();
}

}  // namespace hs::scenario
