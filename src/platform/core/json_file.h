#pragma once
// Reading the JSON files of our own formats (scenes, settings, descriptors):
// comments allowed, and a refusal says which file and where.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace hs {

bool ReadTextFile(const std::filesystem::path& file, std::string& out);
// "line L, column C" of a byte offset in `text`.
std::string LineColumn(const std::string& text, size_t byte);
// The parsed text, or nothing with `error` set to "what: line L, column C: reason".
std::optional<nlohmann::json> ParseJsonText(const std::string& text, const std::string& what,
                                            std::string& error);
// The parsed file, or nothing with `error` naming the file and the reason.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error);

}  // namespace hs
