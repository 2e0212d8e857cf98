/*
 * Reads a statement's tokens left to right with one cursor. The readers go through Take, which
 * throws at the end of the line and otherwise moves on, and then check the token's kind. A reader
 * that refuses a token has already passed it, so a parser with a choice to make should look first
 * with Peek or NextIs, which leave the cursor alone. End comes last, to refuse leftovers.
 */
#include "app/scenario/args.h"

#include <cmath>

#include "app/scenario/errors.h"
#include "app/scenario/resolve.h"

namespace hs::scenario {

// Text is settled before the bare words, so a quoted "true" stays text and does not become a
// boolean.
static Literal Single(const Token& t) {
    if (t.kind == Token::kNumber) return {hs::Value(t.number), t.raw};
    if (t.kind == Token::kText) return {hs::Value(t.text), t.raw};
    if (t.raw == "true") return {hs::Value(true), t.raw};
    if (t.raw == "false") return {hs::Value(false), t.raw};
    if (t.raw == "null") return {hs::Value(), t.raw};
    throw ParseError("expected a value (a number, true, false, \"text\" or null), got " + t.raw);
}

const Token* Args::Peek(size_t ahead) const {
    return next_ + ahead < tokens_.size() ? &tokens_[next_ + ahead] : nullptr;
}

bool Args::NextIs(std::string_view word) const {
    const Token* t = Peek();
    return t && t->kind == Token::kWord && t->raw == word;
}

const Token& Args::Take(const char* what) {
    if (AtEnd()) throw ParseError(std::string("expected ") + what + " at the end of the line");
    return tokens_[next_++];
}

std::string Args::Word(const char* what) {
    const Token& t = Take(what);
    if (t.kind != Token::kWord)
        throw ParseError(std::string("expected ") + what + ", got " + t.raw);
    return t.raw;
}

std::string Args::Name(const char* what) {
    const Token& t = Take(what);
    if (t.kind == Token::kNumber)
        throw ParseError(std::string("expected ") + what + ", got " + t.raw);
    return t.text;
}

double Args::Number(const char* what) {
    const Token& t = Take(what);
    if (t.kind != Token::kNumber)
        throw ParseError(std::string("expected ") + what + ", got " + t.raw);
    return t.number;
}

int Args::Integer(const char* what) {
    const Token& t = Take(what);
    // The bound keeps the cast within int: 3.0 passes, while 2.5 and 3000000000 are refused.
    if (t.kind != Token::kNumber || t.number != std::floor(t.number) ||
        std::fabs(t.number) > 2147483647.0)
        throw ParseError(std::string("expected ") + what + " (a whole number), got " + t.raw);
    return int(t.number);
}

// Leaves the first step unchecked, because OperationRef must take the operation off before that
// check.
static RefPath RefToken(const Token& t) {
    if (IsQuotedPath(t)) return ParseRef(t.text);
    if (t.kind != Token::kWord) throw ParseError("expected a reference, got " + t.raw);
    return ParseRef(t.raw);
}

RefPath Args::Ref() {
    RefPath ref = RefToken(Take("a reference"));
    CheckFirstStep(ref);
    return ref;
}

RefPath Args::OperationRef(std::string& op) {
    RefPath ref = RefToken(Take("REF.Operation"));
    if (ref.steps.empty() || ref.steps.back().name.empty())
        throw ParseError("expected REF.Operation, got " + ref.text);
    // The last step is the operation: a reference ending in .Open gives "Open" and loses that
    // step, while its text stays as parsed.
    op = ref.steps.back().name;
    ref.steps.pop_back();
    CheckFirstStep(ref);
    CheckOperation(ref, op);
    return ref;
}

Expr Args::Expression() { return ParseExpr(Take("an expression")); }

CompareOp Args::Op() {
    const Token& t = Take("a comparison (== != < <= > >= ~=)");
    auto op = ParseCompareOp(t.raw);
    if (!op || t.kind != Token::kWord)
        throw ParseError("expected a comparison (== != < <= > >= ~=), got " + t.raw);
    return *op;
}

Literal Args::Value() {
    const Token& first = Take("a value");
    // The cursor is already past the first number, so two more must fit from here. "1 2 3" is a
    // vector; "1 2" yields 1 and leaves 2 for the next reader.
    bool vector = first.kind == Token::kNumber && next_ + 2 <= tokens_.size() &&
                  tokens_[next_].kind == Token::kNumber &&
                  tokens_[next_ + 1].kind == Token::kNumber;
    if (!vector) return Single(first);
    const Token& y = tokens_[next_++];
    const Token& z = tokens_[next_++];
    return {hs::Value(Vec3(float(first.number), float(y.number), float(z.number))),
            first.raw + " " + y.raw + " " + z.raw};
}

std::vector<Literal> Args::Values() {
    // Uses Single, not Value, so "1 2 3" gives three numbers here and no vector.
    std::vector<Literal> out;
    while (!AtEnd()) out.push_back(Single(Take("a value")));
    return out;
}

void Args::End() const {
    if (!AtEnd()) throw ParseError("unexpected " + tokens_[next_].raw);
}

}  // namespace hs::scenario
