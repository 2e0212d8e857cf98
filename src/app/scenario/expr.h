#pragma once
// Expressions: what `expect`, `until` and `print` read. Either a reference
// (ref.h) or `root.member` for state that belongs to no object: prefs.KEY,
// time.scale, scene.name, audio.plays, links.last, ... Roots are registered
// in a table, so a subsystem adds its own without touching the parser:
//
//   Value ReadAds(Engine& e, const std::string& member) { return Value(...); }
//   const AddExprRoot kAds{"ads", {"shown"}, ReadAds};
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/scenario/lexer.h"
#include "app/scenario/ref.h"
#include "platform/core/value.h"

namespace hs {
class Engine;
}

namespace hs::scenario {

struct ExprRoot {
    std::vector<std::string> members;  // the names allowed after the dot; empty: any (prefs.KEY)
    // Reads `member`; throws Failure when it cannot be read now.
    std::function<Value(Engine&, const std::string& member)> read;
};

class ExprRootTable {
public:
    static ExprRootTable& Get();
    void Add(std::string name, ExprRoot root);
    const ExprRoot* Find(const std::string& name) const;

private:
    std::map<std::string, ExprRoot, std::less<>> roots_;
};

// Registers a root at static initialisation.
struct AddExprRoot {
    AddExprRoot(std::string name, std::vector<std::string> members,
                std::function<Value(Engine&, const std::string&)> read) {
        ExprRootTable::Get().Add(std::move(name), {std::move(members), std::move(read)});
    }
};

struct Expr {
    const ExprRoot* root = nullptr;  // set for root.member
    std::string member;
    RefPath ref;       // otherwise
    std::string text;  // as written
};

// Throws ParseError.
Expr ParseExpr(const Token& token);
// Throws Failure when the expression cannot be read now.
Value Evaluate(Engine& engine, const Expr& expr);

}  // namespace hs::scenario
