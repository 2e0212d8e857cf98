#include "app/scenario/script.h"

#include <filesystem>
#include <fstream>
#include <iterator>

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

// Deep enough for any shared step file; a loop of includes stops here instead of recursing forever.
constexpr int kMaxIncludeDepth = 8;

static void ParseInto(Script& script, std::string_view text, const std::string& file, int depth);

static void Include(Script& script, const std::vector<Token>& tokens, const std::string& file,
                    int depth) {
    if (tokens.size() != 2 || tokens[1].kind != Token::kText)
        throw ParseError("include takes one quoted path");
    if (depth >= kMaxIncludeDepth) throw ParseError("includes nest too deep");
    std::filesystem::path path = std::filesystem::path(file).parent_path() / tokens[1].text;
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path))
        throw ParseError("cannot read the included script " + path.string());
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ParseInto(script, text, path.string(), depth + 1);
}

static void ParseInto(Script& script, std::string_view text, const std::string& file, int depth) {
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        try {
            std::vector<Token> tokens = Lex(line);
            if (!tokens.empty() && tokens[0].kind == Token::kWord && tokens[0].raw == "include") {
                Include(script, tokens, file, depth);
                continue;
            }
            Action action = ParseTokens(tokens);
            if (!action) continue;
            std::string source;
            for (auto& t : tokens) source += (source.empty() ? "" : " ") + t.raw;
            script.lines.push_back({file, number, std::move(source), std::move(action)});
        } catch (const ParseError& e) {
            script.errors.push_back(file + ":" + std::to_string(number) + ": " + e.what());
        }
    }
}

Script ParseScript(std::string_view text, const std::string& file) {
    Script script;
    script.file = file;
    ParseInto(script, text, file, 0);
    return script;
}

}  // namespace hs::scenario
