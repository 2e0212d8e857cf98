#include "platform/core/json_file.h"

#include <fmt/format.h>

#include "platform/core/asset_reader.h"

namespace hs {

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
    try {
        return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        std::string reason = e.what();
        if (auto p = reason.find("syntax error"); p != std::string::npos) reason = reason.substr(p);
        error = what + ": " + LineColumn(text, e.byte ? e.byte - 1 : 0) + ": " + reason;
        return std::nullopt;
    }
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
