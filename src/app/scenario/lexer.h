#pragma once
// Splits one line of a scenario script into tokens. A token runs to the next
// space; double quotes keep spaces and separators inside it ("Main Camera"),
// with \" and \\ as the only escapes. `#` outside quotes starts a comment.
#include <string>
#include <string_view>
#include <vector>

namespace hs::scenario {

struct Token {
    enum Kind { kWord, kText, kNumber };
    Kind kind = kWord;
    std::string raw;    // as written, quotes and escapes included
    std::string text;   // kText: the quoted content unescaped; otherwise `raw`
    double number = 0;  // kNumber
};

// Throws ParseError on an unterminated text or an unknown escape.
std::vector<Token> Lex(std::string_view line);

// Reads the quoted text that starts at src[i] (a '"'), leaving `i` just past
// the closing quote. Throws ParseError like Lex.
std::string ReadQuoted(std::string_view src, size_t& i);

}  // namespace hs::scenario
