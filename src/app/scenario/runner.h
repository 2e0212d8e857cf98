#pragma once
// Runs a parsed script against an engine, one statement after another. Time
// passes only in statements that advance frames (scene, frames, wait, until),
// each frame lasting the run's fixed frame time.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/scenario/script.h"

namespace hs {
class Engine;
}

namespace hs::scenario {

// The running script, as statements see it.
class ScriptRun {
public:
    ScriptRun(Engine& engine, double dt, std::ostream& out);
    Engine& engine() const { return engine_; }
    void Frame();
    // Checks `holds` before each frame and advances until it returns true
    // (true), or until `seconds` of unscaled time have passed (false).
    bool AdvanceUntil(double seconds, const std::function<bool()>& holds);
    // Log lines written before this mark predate the script.
    size_t logMark() const { return logMark_; }
    std::ostream& out() const { return out_; }

private:
    Engine& engine_;
    double dt_;
    std::ostream& out_;
    size_t logMark_;
};

// Runs every statement; each failure goes to `err` as
// "FILE:LINE: expected ..., got ..." and the script goes on. Returns the
// number of failures.
int RunScript(const Script& script, ScriptRun& run, std::ostream& err);

// Reads, parses and runs a script file with its parameters (--param).
// Returns the exit code: 0 when every statement held, 1 after failures, 2
// when the file cannot be read or parsed (nothing runs then).
int RunScenarioFile(Engine& engine, const std::filesystem::path& file, double dt, std::ostream& out,
                    std::ostream& err, const Params& params = {});

// The same from the command line: the script starts from an empty world
// unless a first scene is named, which is then treated like a `scene`
// statement (loaded, its first frame run). 1 when that scene cannot load.
int RunScenarioFrom(Engine& engine, const std::optional<std::string>& firstScene,
                    const std::filesystem::path& file, double dt, std::ostream& out,
                    std::ostream& err, const Params& params = {});

}  // namespace hs::scenario
