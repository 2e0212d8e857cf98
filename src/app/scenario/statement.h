#pragma once
// Statements of the scenario language, by keyword. Each keyword has a parser
// that reads the rest of its line and returns the action that runs it. The
// table is filled at static initialisation, so a subsystem adds statements
// in a file of its own:
//
//   Action ParsePress(Args& a) {
//       RefPath ref = a.Ref();
//       a.End();
//       return [ref](ScriptRun& run) { ... };
//   }
//   const AddStatement kPress{"press", ParsePress};
//
// A parser throws ParseError for a malformed line; an action throws Failure
// when what it checks does not hold or what it names cannot be found.
// docs/scenario-language.md lists every statement; add new ones there.
#include <functional>
#include <map>
#include <string>

#include "app/scenario/args.h"

namespace hs::scenario {

class ScriptRun;
using Action = std::function<void(ScriptRun&)>;
using StatementParser = std::function<Action(Args&)>;

class StatementTable {
public:
    static StatementTable& Get();
    void Add(std::string keyword, StatementParser parse);
    const StatementParser* Find(const std::string& keyword) const;

private:
    std::map<std::string, StatementParser, std::less<>> parsers_;
};

struct AddStatement {
    AddStatement(std::string keyword, StatementParser parse) {
        StatementTable::Get().Add(std::move(keyword), std::move(parse));
    }
};

}  // namespace hs::scenario
