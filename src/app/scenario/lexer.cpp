/*
 * Cuts a script line into tokens with one index that Lex and ReadQuoted both move forward. Lex
 * first finds where a token ends, letting ReadQuoted carry it over spaces and '#' inside quotes,
 * and then decides the kind from what the token was made of. Nothing is kept between calls.
 */
#include "app/scenario/lexer.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "app/scenario/errors.h"

namespace hs::scenario {

std::string ReadQuoted(std::string_view src, size_t& i) {
    std::string out;
    for (++i; i < src.size(); ++i) {
        char c = src[i];
        if (c == '"') {
            ++i;
            return out;
        }
        if (c == '\\') {
            // A backslash at the very end has nothing to escape, so it is reported as unterminated
            // text.
            if (i + 1 == src.size()) break;
            char next = src[++i];
            if (next != '"' && next != '\\')
                throw ParseError(std::string("unknown escape \\") + next + " (only \\\" and \\\\)");
            c = next;
        }
        out += c;
    }
    throw ParseError("unterminated text");
}

static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Numbers start with a digit, a minus or a point, so names such as "inf" stay words.
static bool ParseNumber(const std::string& s, double& out) {
    if (s.empty() || !(std::isdigit((unsigned char)s[0]) || s[0] == '-' || s[0] == '.'))
        return false;
    const char* end = s.data() + s.size();
    // "1.5x" stays a word because of the leftover x, yet `out` already holds 1.5, so a token's
    // number counts only when its kind is kNumber. The finite check turns away "-inf".
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

std::vector<Token> Lex(std::string_view line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        Token t;
        size_t start = i;
        int quotedParts = 0;
        bool unquoted = false;
        while (i < line.size() && !IsSpace(line[i]) && line[i] != '#') {
            if (line[i] == '"') {
                t.text = ReadQuoted(line, i);
                ++quotedParts;
            } else {
                unquoted = true;
                ++i;
            }
        }
        t.raw = std::string(line.substr(start, i - start));
        // Only a token that is one quoted part and nothing else is text. /Canvas/"Main Menu" and
        // "a""b" stay words and keep their quotes for a later parser.
        if (quotedParts == 1 && !unquoted) {
            t.kind = Token::kText;
        } else {
            t.text = t.raw;
            if (quotedParts == 0 && ParseNumber(t.raw, t.number)) t.kind = Token::kNumber;
        }
        tokens.push_back(std::move(t));
    }
    return tokens;
}

}  // namespace hs::scenario
