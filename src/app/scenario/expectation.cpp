/*
 * Parses, prints and tests one comparison; each Test evaluates the expression afresh, so one
 * Expectation can be polled while the scene changes.
 */
#include "app/scenario/expectation.h"

#include "app/scenario/errors.h"

namespace hs::scenario {

Expectation Expectation::Parse(Args& args) {
    Expectation e;
    e.expr = args.Expression();
    e.op = args.Op();
    e.value = args.Value();
    return e;
}

std::string Expectation::Text() const {
    return expr.text + " " + CompareOpText(op) + " " + value.text;
}

bool Expectation::Test(Engine& engine, std::string& got) const {
    try {
        Value actual = Evaluate(engine, expr);
        Comparison c = Compare(actual, op, value.value);
        got = Show(actual);
        if (!c.mismatch.empty()) got += " (" + c.mismatch + ")";
        return c.holds;
    } catch (const Failure& f) {
        // An unreadable value counts as not holding, so a caller can test again later; other
        // exceptions pass through.
        got = f.got;
        return false;
    }
}

}  // namespace hs::scenario
