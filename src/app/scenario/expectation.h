#pragma once
// `EXPR OP VALUE`, as `expect` and `until` write it.
#include <string>

#include "app/scenario/args.h"

namespace hs {
class Engine;
}

namespace hs::scenario {

struct Expectation {
    Expr expr;
    CompareOp op = CompareOp::kEq;
    Literal value;

    static Expectation Parse(Args& args);
    std::string Text() const;  // "GameManager.timer == 3"
    // Whether it holds now; `got` says what was read, or why nothing could be.
    bool Test(Engine& engine, std::string& got) const;
};

}  // namespace hs::scenario
