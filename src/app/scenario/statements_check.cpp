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
// since the script began, or none; logpart / nologpart: a line containing TEXT.
Action ParseLogExpectation(Args& a) {
    // The four kinds reduce to two flags: whether a line is wanted, and whether part of a line is
    // enough. So nologpart gives wanted false and part true.
    const std::string kind = a.Word("log, nolog, logpart or nologpart");
    const bool wanted = kind == "log" || kind == "logpart";
    const bool part = kind == "logpart" || kind == "nologpart";
    std::string text = a.Take("a text").text;
    a.End();
    return [wanted, part, text](ScriptRun& run) {
        const Log& log = Log::Get();
        std::string found;
        if (part) {
            // Starts at the mark and stops at the first match, keeping the whole line so that a
            // failed nologpart can show what was written.
            for (size_t i = run.logMark(); i < log.Lines().size() && found.empty(); ++i)
                if (log.Lines()[i].find(text) != std::string::npos) found = log.Lines()[i];
        } else if (log.ContainsSince(run.logMark(), text)) {
            // This branch matches whole lines, so the text itself is the line found.
            found = text;
        }
        const bool written = !found.empty();
        if (written == wanted) return;
        // With nolog "Saved" and such a line present, this reports: expected no log line "Saved",
        // got "Saved".
        throw Failure(fmt::format("{}log line {}\"{}\"", wanted ? "a " : "no ",
                                  part ? "containing " : "", text),
                      written ? "\"" + found + "\"" : "no such line since the script began");
    };
}

// The log forms need a quoted text as the second token. Otherwise the line is read as an ordinary
// expectation, even when it begins with one of those four words.
Action ParseExpect(Args& a) {
    const Token* second = a.Peek(1);
    if ((a.NextIs("log") || a.NextIs("nolog") || a.NextIs("logpart") || a.NextIs("nologpart")) &&
        second && second->kind == Token::kText)
        return ParseLogExpectation(a);
    Expectation e = Expectation::Parse(a);
    a.End();
    // The expectation is tested when the statement runs, and Test leaves in `got` the text
    // reported on failure.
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
