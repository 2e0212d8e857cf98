// Comparing what a script reads with what it expects, and how values show in
// reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenario/compare.h"

namespace hs::scenario {
namespace {

using ::testing::HasSubstr;

// Checks Compare, which sets a value read by a script against an expected one, and Show, which
// writes values for reports. Each row gives two values, an operator as text and the outcome; the
// table test parses the operator first and then compares. An outcome has two parts: whether the
// comparison holds, and whether the two kinds can be compared at all.
struct CompareCase {
    Value actual;
    const char* op;
    Value expected;
    bool holds;
    // False means Compare must return a mismatch text; in those rows holds is false too, even for
    // "a" ~= "a".
    bool comparable = true;
};

Value List3(double a, double b, double c) {
    return Value(Value::List{Value(a), Value(b), Value(c)});
}

// The rows place the tolerance of ~= between 0.0009 and 0.0011, and vectors are held to it in each
// component: 3.0005 passes for 3, while 2.002 fails for 2. Empty references equal null. Zero and
// the empty text differ from null but may still be compared with it, though null cannot be
// ordered.
const CompareCase kCases[] = {
    {3, "==", 3, true},
    {3, "!=", 3, false},
    {2, "<", 3, true},
    {3, "<", 3, false},
    {3, "<=", 3, true},
    {4, ">", 3, true},
    {3, ">=", 4, false},
    // A float field read back is not exactly the decimal written; ~= is for that.
    {Value(0.1f), "==", Value(0.1), false},
    {Value(0.1f), "~=", Value(0.1), true},
    {Value(1.0009), "~=", 1, true},
    {Value(1.0011), "~=", 1, false},
    {Value(-1.0011), "~=", -1, false},
    {"a", "==", "a", true},
    {"a", "!=", "b", true},
    {"", "==", "", true},
    {"a", "<", "b", false, false},
    {"a", "~=", "a", false, false},
    {"1", "==", 1, false, false},
    {1, "==", "1", false, false},
    {true, "==", true, true},
    {true, "!=", false, true},
    {true, "==", 1, false, false},
    {1, "==", true, false, false},
    {true, "<", false, false, false},
    {Vec3(1, 2, 3), "==", Vec3(1, 2, 3), true},
    {Vec3(1, 2, 3), "!=", Vec3(1, 2, 3.5f), true},
    {Vec3(1, 2, 3.0005f), "~=", Vec3(1, 2, 3), true},
    {Vec3(1, 2.002f, 3), "~=", Vec3(1, 2, 3), false},
    {List3(1, 2, 3), "==", Vec3(1, 2, 3), true},
    {Vec3(1, 2, 3), "<", Vec3(1, 2, 4), false, false},
    {"1 2 3", "==", Vec3(1, 2, 3), false, false},
    {Value(), "==", Value(), true},
    {Ref<Object>(), "==", Value(), true},
    {Ref<Component>(), "!=", Value(), false},
    {0, "==", Value(), false},
    {"", "!=", Value(), true},
    {Value(), "<", Value(), false, false},
    {AssetRef{"sound", "demo/tick.sound.json"}, "==", "demo/tick.sound.json", true},
    {AssetRef{"sound", "demo/tick.sound.json"}, "!=", "other", true},
};

TEST(ScenarioCompare, Table) {
    for (const CompareCase& c : kCases) {
        SCOPED_TRACE(c.actual.ToString() + " " + c.op + " " + c.expected.ToString());
        auto op = ParseCompareOp(c.op);
        // Stops the test on an unknown operator, because the next line dereferences the result.
        ASSERT_TRUE(op);
        Comparison r = Compare(c.actual, *op, c.expected);
        EXPECT_EQ(r.holds, c.holds);
        EXPECT_EQ(r.mismatch.empty(), c.comparable) << r.mismatch;
    }
}

TEST(ScenarioCompare, MismatchNamesBothKinds) {
    EXPECT_THAT(Compare("a", CompareOp::kLt, "b").mismatch, HasSubstr("text < text"));
    EXPECT_THAT(Compare(1, CompareOp::kEq, true).mismatch, HasSubstr("number == flag"));
}

TEST(ScenarioCompare, ShowQuotesTextsAndKeepsEveryDigit) {
    EXPECT_EQ(Show("Ready"), "\"Ready\"");
    EXPECT_EQ(Show(3), "3");
    EXPECT_EQ(Show(-2.5), "-2.5");
    // The float nearest 0.1, widened to double, shows all its digits, whereas the same float
    // inside a vector shows as 0.1.
    EXPECT_EQ(Show(Value(0.1f)), "0.10000000149011612");
    EXPECT_EQ(Show(Vec3(0.1f, 2, -3)), "0.1 2 -3");
    EXPECT_EQ(Show(Value()), "null");
}

}  // namespace
}  // namespace hs::scenario
