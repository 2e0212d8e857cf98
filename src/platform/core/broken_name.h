#pragma once
// Where a damaged file of the player's is set aside: "<name>.broken-N" with
// the first N that is free, so that a second damaged file never replaces the
// first one set aside.
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace hs {

// The first "<file>.broken-N" (N from 1) that does not exist, nor does any
// "<file>.broken-N<side>" for the given side-file suffixes (a database's
// "-wal", say). Nothing when every N up to a large bound is taken.
std::optional<std::filesystem::path> FreeBrokenName(
    const std::filesystem::path& file, std::span<const std::string_view> sideSuffixes = {});

}  // namespace hs
