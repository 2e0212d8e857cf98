#pragma once
// The one way the game reads the bytes of a file it ships or keeps: assets,
// settings and scripts all come through here. On the desktop these are plain
// files; a port whose assets live inside its package reads them here instead.
#include <filesystem>
#include <optional>
#include <string>

namespace hs {

// The whole file, or false when it cannot be opened or read.
bool ReadFileBytes(const std::filesystem::path& file, std::string& out);

// The assets folder: `given` when set (the --assets option), else an "assets"
// folder beside the executable (the build tree links one there), else the
// install's share/hearthside/assets. Nothing, with `error` saying where it
// looked, when none of them holds the game's scenes.
std::optional<std::filesystem::path> FindAssetsDir(
    const std::optional<std::filesystem::path>& given, std::string& error);

}  // namespace hs
