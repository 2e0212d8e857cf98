/*
 * Reads whole files into memory and locates the assets folder. The search builds a list of
 * candidates in order of preference, takes the first that has a scenes folder, and names every
 * place tried when none does.
 */
#include "platform/core/asset_reader.h"

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace hs {

namespace {

// A folder holds the assets when it has their scenes.
bool HoldsAssets(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir / "scenes", ec);
}

// Empty when SDL cannot tell the path, which leaves FindAssetsDir with no candidates. SDL
// allocates the string, so it is copied before being freed.
std::filesystem::path ExecutableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path dir(base);
    SDL_free(base);
    return dir;
}

}  // namespace

bool ReadFileBytes(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    // An empty file sets the fail bit on ss, not on in, so it still reads as success with empty
    // bytes.
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

std::optional<std::filesystem::path> FindAssetsDir(
    const std::optional<std::filesystem::path>& given, std::string& error) {
    std::vector<std::filesystem::path> candidates;
    // A given folder is the only candidate: a mistyped one is reported, not silently replaced by
    // the installed assets.
    if (given) {
        candidates.push_back(*given);
    } else if (std::filesystem::path exe = ExecutableDir(); !exe.empty()) {
        candidates.push_back(exe / "assets");
        candidates.push_back(exe / ".." / "share" / "hearthside" / "assets");
    }
    for (const auto& dir : candidates) {
        if (HoldsAssets(dir)) return std::filesystem::weakly_canonical(dir);
    }
    error = "no game assets (a folder with scenes/) found";
    for (size_t i = 0; i < candidates.size(); ++i)
        error += (i == 0 ? " in " : " nor in ") + candidates[i].string();
    if (!given) error += "; name the folder with --assets DIR";
    return std::nullopt;
}

}  // namespace hs
