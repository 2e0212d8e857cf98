/*
 * Turns a token into an Expr, then reads its value on demand. ParseExpr looks the leading name up
 * among the registered roots and otherwise takes the token as an object reference; Evaluate
 * follows whichever was set. A root has to be registered before parsing, and the Expr keeps a
 * pointer to its table entry.
 */
#include "app/scenario/expr.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/scenario/errors.h"
#include "app/scenario/resolve.h"
#include "platform/core/engine.h"

namespace hs::scenario {

ExprRootTable& ExprRootTable::Get() {
    // Built on first use, so static initialisers in other source files can register roots whatever
    // order they run in.
    static ExprRootTable table;
    return table;
}

void ExprRootTable::Add(std::string name, ExprRoot root) {
    // The name is moved from below, so the error message needs its own copy.
    std::string copy = name;
    if (!roots_.emplace(std::move(name), std::move(root)).second) {
        std::fprintf(stderr, "scenario expression root \"%s\" registered twice\n", copy.c_str());
        std::abort();
    }
}

const ExprRoot* ExprRootTable::Find(const std::string& name) const {
    auto it = roots_.find(name);
    return it == roots_.end() ? nullptr : &it->second;
}

static std::string RootMember(const std::string& raw, size_t start) {
    if (start < raw.size() && raw[start] == '"') {
        size_t i = start;
        std::string member = ReadQuoted(raw, i);
        if (i != raw.size())
            throw ParseError("unexpected text after the quoted name in \"" + raw + "\"");
        return member;
    }
    return raw.substr(start);
}

Expr ParseExpr(const Token& token) {
    Expr e;
    e.text = token.raw;
    // Tested before the root table, so a quoted path stays a reference even if its name matches a
    // root.
    if (IsQuotedPath(token)) {
        e.ref = ParseRef(token.text);
        CheckFirstStep(e.ref);
        return e;
    }
    if (token.kind != Token::kWord) throw ParseError("expected an expression, got " + token.raw);
    std::string lead = LeadingName(token.raw);
    if (const ExprRoot* root = ExprRootTable::Get().Find(lead)) {
        // With the root `time`, both `time` and `time.` stop here; at least one character must
        // follow the dot.
        if (token.raw.size() <= lead.size() + 1 || token.raw[lead.size()] != '.')
            throw ParseError("expected " + lead + ".NAME, got " + token.raw);
        e.root = root;
        e.member = RootMember(token.raw, lead.size() + 1);
        auto& allowed = root->members;
        if (!allowed.empty() &&
            std::find(allowed.begin(), allowed.end(), e.member) == allowed.end())
            throw ParseError(lead + " has no \"" + e.member + "\"");
        return e;
    }
    e.ref = ParseRef(token.raw);
    CheckFirstStep(e.ref);
    return e;
}

Value Evaluate(Engine& engine, const Expr& e) {
    if (e.root) return e.root->read(engine, e.member);
    return Read(ResolvePlace(engine.world(), e.ref));
}

}  // namespace hs::scenario
