#pragma once
// Reading the JSON files of our own formats (scenes, settings, descriptors):
// comments allowed, and a refusal says which file and where.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hs {

// Arrays and objects nested deeper than this are refused while parsing: every
// reader of a document (and the library's own printing) walks it by
// recursion, so a deeper file would overflow the stack. Our deepest file
// nests 17 levels.
inline constexpr size_t kMaxJsonDepth = 100;

// The byte at which `text` opens nesting level `level` (a '[' or '{' outside
// texts and comments), or npos when it never does: a cheap check of JSON that
// another library reads.
size_t NestingPlace(std::string_view text, size_t level);

bool ReadTextFile(const std::filesystem::path& file, std::string& out);
// "line L, column C" of a byte offset in `text`.
std::string LineColumn(const std::string& text, size_t byte);
// The parsed text, or nothing with `error` set to "what: line L, column C: reason"
// (a syntax error, a number out of range, nesting past kMaxJsonDepth).
std::optional<nlohmann::json> ParseJsonText(const std::string& text, const std::string& what,
                                            std::string& error);
// The parsed file, or nothing with `error` naming the file and the reason.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error);

}  // namespace hs
