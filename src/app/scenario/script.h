#pragma once
// A scenario script parsed into statements, each with its line number. A
// script with any error does not run at all.
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/params.h"
#include "app/scenario/statement.h"

namespace hs::scenario {

struct ScriptLine {
    std::string file;  // the script the line was written in (an included one, or the main one)
    int line = 0;
    std::string source;  // the statement as written, without its comment
    Action action;
};

struct Script {
    std::string file;
    std::vector<ScriptLine> lines;
    std::vector<std::string> errors;  // "FILE:LINE: reason", every bad line
};

// `include "PATH" [NAME=VALUE...]` splices another script in at that line,
// with those parameters; PATH is relative to the including script's folder.
// Included scripts may include others. `params` are the main script's own
// (--param), as params.h describes.
Script ParseScript(std::string_view text, const std::string& file, const Params& params = {});

// One line: its action, or a ParseError. Blank lines and comments give an
// empty action.
Action ParseLine(std::string_view line);

}  // namespace hs::scenario
