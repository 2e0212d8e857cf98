// Statements that look without changing anything: expect and print.
#include <fmt/format.h>

#include <ostream>

#include "app/scenario/errors.h"
#include "app/scenario/expectation.h"
#include "app/scenario/runner.h"
#include "app/scenario/statement.h"
#include "platform/core/log.h"

namespace hs::scenario {
namespace {

// expect log "TEXT" / expect nolog "TEXT": a log line equal to TEXT written
// since the script began, or none.
Action ParseLogExpectation(Args& a) {
    bool wanted = a.Word("log or nolog") == "log";
    std::string line = a.Take("a text").text;
    a.End();
    return [wanted, line](ScriptRun& run) {
        bool written = Log::Get().ContainsSince(run.logMark(), line);
        if (written == wanted) return;
        throw Failure(fmt::format("{}log line \"{}\"", wanted ? "a " : "no ", line),
                      written ? "that line" : "no such line since the script began");
    };
}

Action ParseExpect(Args& a) {
    const Token* second = a.Peek(1);
    if ((a.NextIs("log") || a.NextIs("nolog")) && second && second->kind == Token::kText)
        return ParseLogExpectation(a);
    Expectation e = Expectation::Parse(a);
    a.End();
    return [e](ScriptRun& run) {
        std::string got;
        if (!e.Test(run.engine(), got)) throw Failure(e.Text(), got);
    };
}

Action ParsePrint(Args& a) {
    Expr e = a.Expression();
    a.End();
    return [e](ScriptRun& run) {
        run.out() << e.text << " = " << Show(Evaluate(run.engine(), e)) << std::endl;
    };
}

const AddStatement kExpect{"expect", ParseExpect};
const AddStatement kPrint{"print", ParsePrint};

}  // namespace
}  // namespace hs::scenario
