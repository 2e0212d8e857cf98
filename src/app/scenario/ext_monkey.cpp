// monkey roll=R frames=N [per=F] [from=K] [seconds=T] [scene=NAME]: the dice-driven
// monkey (app/monkey/monkey_run.h) plays for N frames. A failure prints the
// monkey's trail (roll, place, latest acts) and fails the line. The last
// run's figures read as monkey.frames, .stops, .presses, .scenes and .levels
// (distinct scenes and levels that ran a frame).
#include <charconv>
#include <iostream>
#include <map>

#include <fmt/format.h>

#include "app/monkey/monkey_run.h"
#include "app/scenario/errors.h"
#include "app/scenario/expr.h"
#include "app/scenario/runner.h"
#include "app/scenario/statement.h"
#include "platform/core/engine.h"

namespace hs::scenario {
namespace {

// The engine keeps one of these as a service, so the statement that plays and the expression that
// reads the figures later share it without a global.
struct LastMonkey {
    MonkeyStats stats;
};

// The whole text must be used up and fit T, so an empty value, "12x", "1.5" and "+3" are all
// refused. A minus sign passes only for a signed T: per=-1 gets through here and is stopped by the
// range check in ParseMonkey, while roll=-1 fails at once.
template <class T>
T WholeNumber(const std::string& key, const std::string& text) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size())
        throw ParseError(fmt::format("expected {}=A WHOLE NUMBER, got {}={}", key, key, text));
    return v;
}

Action ParseMonkey(Args& a) {
    // Words are gathered first and converted afterwards, so pairs may come in any order and a
    // repeated or missing key is reported before any value is read.
    std::map<std::string, std::string> given;
    while (!a.AtEnd()) {
        const std::string word = a.Name("NAME=VALUE");
        // The split is at the first '=', so a scene name may itself contain one.
        const size_t eq = word.find('=');
        if (eq == std::string::npos)
            throw ParseError("expected NAME=VALUE (roll, frames, per, from, seconds, scene), got " +
                             word);
        if (!given.emplace(word.substr(0, eq), word.substr(eq + 1)).second)
            throw ParseError(word.substr(0, eq) + " is given twice");
    }
    if (!given.count("roll") || !given.count("frames"))
        throw ParseError("expected monkey roll=R frames=N");
    // Keys that were not given keep the plan's own defaults.
    MonkeyPlan plan;
    for (const auto& [key, text] : given) {
        if (key == "roll")
            plan.roll = WholeNumber<uint64_t>(key, text);
        else if (key == "frames")
            plan.frames = WholeNumber<long>(key, text);
        else if (key == "per")
            plan.per = WholeNumber<long>(key, text);
        else if (key == "from")
            plan.from = WholeNumber<long>(key, text);
        else if (key == "seconds")
            plan.seconds = double(WholeNumber<long>(key, text));
        else if (key == "scene")
            plan.scene = text;
        else
            throw ParseError("expected roll, frames, per, from, seconds or scene, got " + key);
    }
    if (plan.per <= 0 || plan.frames < 0 || plan.from < 0)
        throw ParseError("expected frames and from of 0 or more and per above 0");
    // The plan is captured by value because the action outlives this call. Whether the scene
    // exists has to wait until now, since only the run has an engine to ask.
    return [plan](ScriptRun& run) {
        if (plan.scene && !run.engine().SceneExists(*plan.scene))
            throw Failure("no scene named " + *plan.scene);
        // The figures are replaced only when RunMonkey returns; a run that ends in MonkeyFailure
        // leaves those of the run before.
        MonkeyStats& last = run.engine().service<LastMonkey>().stats;
        try {
            last = RunMonkey(run.engine(), plan, [&run] { run.Frame(); });
        } catch (const MonkeyFailure& f) {
            std::cerr << f.report;
            throw Failure(f.what());
        }
        run.out() << fmt::format(
                         "monkey roll={}: {} frames at {} stops, {} presses, {} scenes, {} levels",
                         plan.roll, last.frames, last.stops, last.presses, last.scenes.size(),
                         last.levels.size())
                  << std::endl;
    };
}

Value ReadMonkey(Engine& e, const std::string& member) {
    const MonkeyStats& s = e.service<LastMonkey>().stats;
    if (member == "frames") return Value(double(s.frames));
    if (member == "stops") return Value(double(s.stops));
    if (member == "presses") return Value(double(s.presses));
    if (member == "scenes") return Value(double(s.scenes.size()));
    // Whatever is not matched above reads as levels, so a member added to kMonkeyRoot needs its
    // own branch here.
    return Value(double(s.levels.size()));
}

const AddStatement kMonkey{"monkey", ParseMonkey};
const AddExprRoot kMonkeyRoot{
    "monkey", {"frames", "stops", "presses", "scenes", "levels"}, ReadMonkey};

}  // namespace
}  // namespace hs::scenario
