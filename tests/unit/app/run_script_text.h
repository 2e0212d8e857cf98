#pragma once
// Runs a scenario script given as text on an engine and returns the failures
// it reported, one per line (what a script run prints to stderr).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/scenario/runner.h"

namespace hs::testing {

inline std::vector<std::string> RunScriptText(Engine& engine, const std::string& text,
                                              std::ostream& out, double dt = 1.0 / 60) {
    scenario::Script script = scenario::ParseScript(text, "t.scn");
    EXPECT_THAT(script.errors, ::testing::IsEmpty());
    scenario::ScriptRun run(engine, dt, out);
    std::ostringstream err;
    scenario::RunScript(script, run, err);
    std::vector<std::string> lines;
    std::istringstream in(err.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace hs::testing
