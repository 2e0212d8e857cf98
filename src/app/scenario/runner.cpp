/*
 * Takes a script file from disk to an exit code. RunScenarioFrom optionally loads a first scene,
 * then RunScenarioFile reads and parses the text and hands the statements to RunScript, which
 * calls each action with one shared ScriptRun. That object carries the engine, frame time, output
 * stream and log mark from statement to statement.
 */
#include "app/scenario/runner.h"

#include <fstream>
#include <iterator>
#include <ostream>

#include "app/scenario/errors.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace hs::scenario {

// The log mark is taken here, so lines logged by a first scene loaded in RunScenarioFrom come
// before it and are not seen by log expectations.
ScriptRun::ScriptRun(Engine& engine, double dt, std::ostream& out)
    : engine_(engine), dt_(dt), out_(out), logMark_(Log::Get().Mark()) {}

void ScriptRun::Frame() { engine_.Frame(dt_); }

bool ScriptRun::AdvanceUntil(double seconds, const std::function<bool()>& holds) {
    // The tolerance keeps a sum of 1/60 s frames from missing or overshooting a whole second.
    const double end = engine_.time().unscaledTime() + seconds - 1e-9;
    // The condition is tested before the clock, so one that becomes true on the very last frame
    // still counts, and a wait of 0 seconds tests once and runs no frame.
    for (;;) {
        if (holds()) return true;
        if (engine_.time().unscaledTime() >= end) return false;
        Frame();
    }
}

int RunScript(const Script& script, ScriptRun& run, std::ostream& err) {
    int failures = 0;
    for (const ScriptLine& line : script.lines) {
        std::string expected, got;
        try {
            line.action(run);
            continue;
        } catch (const Failure& f) {
            // A Failure with no expected text is reported against the statement's own source.
            expected = f.expected.empty() ? line.source : f.expected;
            got = f.got;
        } catch (const std::exception& e) {
            // Game code that throws (a missing reference followed) fails the line, not the run.
            expected = line.source;
            got = std::string("an error: ") + e.what();
        }
        ++failures;
        err << line.file << ":" << line.line << ": expected " << expected << ", got " << got
            << std::endl;
    }
    return failures;
}

int RunScenarioFile(Engine& engine, const std::filesystem::path& file, double dt, std::ostream& out,
                    std::ostream& err, const Params& params) {
    std::ifstream in(file, std::ios::binary);
    // On some systems a directory opens as a stream but yields no text, which would pass as an
    // empty script with exit code 0.
    if (!in || std::filesystem::is_directory(file)) {
        err << file.string() << ": cannot read the script" << std::endl;
        return 2;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Script script = ParseScript(text, file.string(), params);
    for (auto& e : script.errors) err << e << std::endl;
    if (!script.errors.empty()) return 2;
    ScriptRun run(engine, dt, out);
    int failures = RunScript(script, run, err);
    if (failures)
        err << file.string() << ": " << failures << (failures == 1 ? " failure" : " failures")
            << std::endl;
    return failures ? 1 : 0;
}

int RunScenarioFrom(Engine& engine, const std::optional<std::string>& firstScene,
                    const std::filesystem::path& file, double dt, std::ostream& out,
                    std::ostream& err, const Params& params) {
    if (firstScene) {
        if (!engine.LoadSceneNow(*firstScene)) return 1;  // the engine has logged why
        engine.Frame(dt);
    }
    return RunScenarioFile(engine, file, dt, out, err, params);
}

}  // namespace hs::scenario
