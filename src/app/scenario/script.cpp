#include "app/scenario/script.h"

#include "app/scenario/errors.h"
#include "app/scenario/lexer.h"

namespace hs::scenario {

static Action ParseTokens(const std::vector<Token>& tokens) {
    if (tokens.empty()) return {};
    if (tokens[0].kind != Token::kWord)
        throw ParseError("expected a statement, got " + tokens[0].raw);
    const StatementParser* parse = StatementTable::Get().Find(tokens[0].raw);
    if (!parse) throw ParseError("unknown statement \"" + tokens[0].raw + "\"");
    Args args(std::vector<Token>(tokens.begin() + 1, tokens.end()));
    return (*parse)(args);
}

Action ParseLine(std::string_view line) { return ParseTokens(Lex(line)); }

Script ParseScript(std::string_view text, const std::string& file) {
    Script script;
    script.file = file;
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        try {
            std::vector<Token> tokens = Lex(line);
            Action action = ParseTokens(tokens);
            if (!action) continue;
            std::string source;
            for (auto& t : tokens) source += (source.empty() ? "" : " ") + t.raw;
            script.lines.push_back({number, std::move(source), std::move(action)});
        } catch (const ParseError& e) {
            script.errors.push_back(file + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    return script;
}

}  // namespace hs::scenario
