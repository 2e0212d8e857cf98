#include "app/scenario/script.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "app/scenario/errors.h"
#include "app/scenario/lexer.h"
#include "app/scenario/params.h"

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

static std::set<std::string> ParseInto(Script& script, std::string_view text,
                                       const std::string& file, const Params& params, int depth);

static std::string Joined(const std::vector<Token>& tokens) {
    std::string source;
    for (auto& t : tokens) source += (source.empty() ? "" : " ") + t.raw;
    return source;
}

// `include "PATH" [NAME=VALUE...]`: the values are the included file's
// parameters, and every one of them must be used there.
static void Include(Script& script, const std::vector<Token>& tokens, const std::string& file,
                    int depth) {
    if (tokens.size() < 2 || tokens[1].kind != Token::kText)
        throw ParseError("include takes one quoted path, then any NAME=VALUE parameters");
    Params params;
    for (size_t i = 2; i < tokens.size(); ++i) AddParam(params, ParseParam(tokens[i].raw, true));
    if (depth >= kMaxIncludeDepth) throw ParseError("includes nest too deep");
    std::filesystem::path path = std::filesystem::path(file).parent_path() / tokens[1].text;
    // Only a regular file, checked before opening: a pipe blocks the open and
    // a device such as /dev/zero would be read forever. A name the system
    // refuses (too long) is a file that cannot be read, not an exception.
    std::error_code unreadable;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, unreadable)) in.open(path, std::ios::binary);
    if (!in.is_open()) throw ParseError("cannot read the included script " + path.string());
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::set<std::string> used = ParseInto(script, text, path.string(), params, depth + 1);
    for (const Param& p : params)
        if (!used.count(p.name))
            throw ParseError(p.name + "=" + p.value + " is given but " + path.string() +
                             " does not use ${" + p.name + "}");
}

// Parses `text` into `script`; returns the parameters it used.
static std::set<std::string> ParseInto(Script& script, std::string_view text,
                                       const std::string& file, const Params& params, int depth) {
    std::set<std::string> used;
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        try {
            std::vector<Token> tokens = Lex(line);
            // Parameters are put in after the comment is gone, then the line is read again.
            if (Joined(tokens).find("${") != std::string::npos)
                tokens = Lex(Substitute(Joined(tokens), params, used));
            if (!tokens.empty() && tokens[0].kind == Token::kWord && tokens[0].raw == "include") {
                Include(script, tokens, file, depth);
                continue;
            }
            Action action = ParseTokens(tokens);
            if (!action) continue;
            script.lines.push_back({file, number, Joined(tokens), std::move(action)});
        } catch (const ParseError& e) {
            script.errors.push_back(file + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    return used;
}

Script ParseScript(std::string_view text, const std::string& file, const Params& params) {
    Script script;
    script.file = file;
    std::set<std::string> used = ParseInto(script, text, file, params, 0);
    for (const Param& p : params)
        if (!used.count(p.name))
            script.errors.push_back(file + ": --param " + p.name + "=" + p.value +
                                    " is given but the script does not use ${" + p.name + "}");
    return script;
}

}  // namespace hs::scenario
