// Statements that advance frames: scene, frames, wait, until.
#include <fmt/format.h>

#include "app/scenario/errors.h"
#include "app/scenario/expectation.h"
#include "app/scenario/runner.h"
#include "app/scenario/statement.h"
#include "platform/core/engine.h"

namespace hs::scenario {
namespace {

constexpr double kUntilTimeout = 30;

double Seconds(Args& a) {
    double s = a.Number("a number of seconds");
    if (s < 0) throw ParseError(fmt::format("expected a number of seconds, got {}", s));
    return s;
}

// Loads at once and runs the scene's first frame, so that its start steps have run.
Action ParseScene(Args& a) {
    std::string name = a.Name("a scene name");
    a.End();
    return [name](ScriptRun& run) {
        Engine& engine = run.engine();
        if (!engine.SceneExists(name)) throw Failure("no scene named " + name);
        if (!engine.LoadSceneNow(name))
            throw Failure("the scene refused (the reason is in the log)");
        run.Frame();
    };
}

Action ParseFrames(Args& a) {
    int n = a.Integer("a number of frames");
    if (n < 0) throw ParseError(fmt::format("expected a number of frames, got {}", n));
    a.End();
    return [n](ScriptRun& run) {
        for (int i = 0; i < n; ++i) run.Frame();
    };
}

Action ParseWait(Args& a) {
    double seconds = Seconds(a);
    a.End();
    return [seconds](ScriptRun& run) { run.AdvanceUntil(seconds, [] { return false; }); };
}

// An expectation that cannot be read yet (no live component of a class)
// counts as not holding.
Action ParseUntil(Args& a) {
    Expectation e = Expectation::Parse(a);
    double timeout = kUntilTimeout;
    if (a.NextIs("timeout")) {
        a.Take("timeout");
        timeout = Seconds(a);
    }
    a.End();
    return [e, timeout](ScriptRun& run) {
        std::string got;
        if (!run.AdvanceUntil(timeout, [&] { return e.Test(run.engine(), got); }))
            throw Failure(fmt::format("{} within {} s", e.Text(), timeout), got);
    };
}

const AddStatement kScene{"scene", ParseScene};
const AddStatement kFrames{"frames", ParseFrames};
const AddStatement kWait{"wait", ParseWait};
const AddStatement kUntil{"until", ParseUntil};

}  // namespace
}  // namespace hs::scenario
