#pragma once
// The rest of a statement's line after its keyword, read piece by piece by
// the statement's parser. Every reader throws ParseError naming what it
// expected and what it found.
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/compare.h"
#include "app/scenario/expr.h"
#include "app/scenario/lexer.h"
#include "app/scenario/ref.h"
#include "platform/core/value.h"

namespace hs::scenario {

// A value written in a script: a number, true, false, "text", null, or three
// numbers for a vector.
struct Literal {
    Value value;
    std::string text;  // as written
};

class Args {
public:
    explicit Args(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    bool AtEnd() const { return next_ == tokens_.size(); }
    // The token `ahead` places on, or nullptr past the end.
    const Token* Peek(size_t ahead = 0) const;
    // Whether the next token is this bare word.
    bool NextIs(std::string_view word) const;
    const Token& Take(const char* what);
    std::string Word(const char* what);  // a bare word
    std::string Name(const char* what);  // a bare word or a quoted text ("Mouse X")
    double Number(const char* what);
    int Integer(const char* what);
    RefPath Ref();
    // REF.Operation: the reference to call on, and the operation's name in `op`.
    RefPath OperationRef(std::string& op);
    Expr Expression();
    CompareOp Op();
    // One value; a number followed by two more is a vector.
    Literal Value();
    // Every token left, one value each.
    std::vector<Literal> Values();
    // Refuses anything left on the line.
    void End() const;

private:
    std::vector<Token> tokens_;
    size_t next_ = 0;
};

}  // namespace hs::scenario
