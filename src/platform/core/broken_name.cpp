/*
 * Tries numbers from 1 until neither the name nor its side files exist. It only chooses the name
 * and creates nothing.
 */
#include "platform/core/broken_name.h"

#include <string>

namespace hs {

namespace {

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    // A dangling link still takes the name.
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

}  // namespace

std::optional<std::filesystem::path> FreeBrokenName(
    const std::filesystem::path& file, std::span<const std::string_view> sideSuffixes) {
    for (int n = 1; n < 100000; ++n) {
        const std::string name = file.native() + ".broken-" + std::to_string(n);
        bool taken = Exists(name);
        // With "-wal" as a suffix, a leftover save.db.broken-1-wal rules out 1 even though
        // save.db.broken-1 itself is free.
        for (std::string_view side : sideSuffixes)
            taken = taken || Exists(name + std::string(side));
        if (!taken) return std::filesystem::path(name);
    }
    return std::nullopt;
}

}  // namespace hs
