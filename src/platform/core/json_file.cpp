#include "platform/core/json_file.h"

#include <fmt/format.h>

#include "platform/core/asset_reader.h"

namespace hs {

namespace {

using Json = nlohmann::json;

// The library's document builder, stopping at kMaxJsonDepth and keeping the
// place and reason of any refusal instead of throwing: the library reports a
// number out of range as out_of_range, with no place, where it would throw.
class Builder : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    explicit Builder(Json& root) : Base(root, /*allow_exceptions_=*/false) {}

    bool start_object(size_t size) { return Deeper() && Base::start_object(size); }
    bool end_object() { return --depth_, Base::end_object(); }
    bool start_array(size_t size) { return Deeper() && Base::start_array(size); }
    bool end_array() { return --depth_, Base::end_array(); }

    bool parse_error(size_t position, const std::string& token, const Json::exception& e) {
        // A syntax error knows its byte; a bad number ends at `position`.
        if (auto* syntax = dynamic_cast<const Json::parse_error*>(&e))
            place = syntax->byte ? syntax->byte - 1 : 0;
        else
            place = position >= token.size() ? position - token.size() : 0;
        reason = e.what();
        if (auto p = reason.find("] "); p != std::string::npos) reason.erase(0, p + 2);
        if (auto p = reason.find("syntax error"); p != std::string::npos) reason.erase(0, p);
        return false;
    }

    bool tooDeep = false;
    size_t place = 0;
    std::string reason;

private:
    bool Deeper() {
        if (++depth_ <= kMaxJsonDepth) return true;
        tooDeep = true;
        return false;
    }
    size_t depth_ = 0;
};

}  // namespace

size_t NestingPlace(std::string_view text, size_t level) {
    size_t depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == std::string_view::npos) break;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string_view::npos) break;
            ++i;
        } else if (c == '[' || c == '{') {
            if (++depth == level) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

bool ReadTextFile(const std::filesystem::path& file, std::string& out) {
    return ReadFileBytes(file, out);
}

std::string LineColumn(const std::string& text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return fmt::format("line {}, column {}", line, col);
}

std::optional<nlohmann::json> ParseJsonText(const std::string& text, const std::string& what,
                                            std::string& error) {
    Json out;
    Builder builder(out);
    try {
        if (Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true,
                            /*ignore_comments=*/true))
            return out;
    } catch (const Json::exception& e) {
        // The builder refuses without throwing; anything else the library
        // raises is still a refusal, not the end of the game.
        error = what + ": " + e.what();
        return std::nullopt;
    }
    if (builder.tooDeep) {
        error = fmt::format("{}: {}: nested deeper than {} levels", what,
                            LineColumn(text, NestingPlace(text, kMaxJsonDepth + 1)), kMaxJsonDepth);
    } else {
        error = what + ": " + LineColumn(text, builder.place) + ": " + builder.reason;
    }
    return std::nullopt;
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!ReadTextFile(file, text)) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return ParseJsonText(text, file.string(), error);
}

}  // namespace hs
