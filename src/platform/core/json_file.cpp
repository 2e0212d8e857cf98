#include "platform/core/json_file.h"

#include <fmt/format.h>

#include <vector>

#include "platform/core/asset_reader.h"

namespace hs {

namespace {

using Json = nlohmann::json;

// Builds the document from the library's parsing events, stopping at
// kMaxJsonDepth, and keeps the place and reason of any refusal: thrown, the
// library's out_of_range for a number too large would carry no place.
class Builder {
public:
    explicit Builder(Json& root) : root_(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool v) { return Add(v); }
    bool number_integer(Json::number_integer_t v) { return Add(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Add(v); }
    bool number_float(Json::number_float_t v, const std::string&) { return Add(v); }
    bool string(std::string& v) { return Add(std::move(v)); }
    bool binary(Json::binary_t& v) { return Add(std::move(v)); }
    bool start_object(size_t) { return Open(Json::object()); }
    bool start_array(size_t) { return Open(Json::array()); }
    bool key(std::string& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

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
    // Puts `v` where the parser is: the root, the next entry of the open
    // array, or the open object's last key.
    Json* Put(Json&& v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Json& in = *open_.back();
        if (in.is_array()) {
            in.push_back(std::move(v));
            return &in.back();
        }
        Json& slot = in[key_];
        slot = std::move(v);
        return &slot;
    }
    bool Add(Json v) {
        Put(std::move(v));
        return true;
    }
    // Only the last entry of each open container is ever open, so the
    // pointers stay valid while entries are added.
    bool Open(Json container) {
        if (open_.size() >= kMaxJsonDepth) {
            tooDeep = true;
            return false;
        }
        open_.push_back(Put(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Json*> open_;
    std::string key_;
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
