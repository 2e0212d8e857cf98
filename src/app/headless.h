#pragma once
// The run without a window: a fixed frame time, so every run is repeatable.
#include <filesystem>
#include <optional>
#include <string>

#include "app/scenario/params.h"

namespace hs {

struct HeadlessOptions {
    // The first scene. Unset: "Splash", the game's entry scene, or with a
    // script none at all (the script's own `scene` statement picks it).
    std::optional<std::string> scene;
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path assetsDir;      // found by FindAssetsDir
    std::filesystem::path testAssetsDir;  // --test-assets: the tests' own scenes
    double dt = 1.0 / 60;
    std::optional<long> frames;  // run this many frames, then exit 0
    std::optional<std::filesystem::path> script;
    scenario::Params scriptParams;  // --param NAME=VALUE, the script's ${NAME}s
    // Every ad network answers its requests with no ad.
    bool noAds = false;
};

// Returns the exit code: 0 on success; 1 when the first scene cannot be
// loaded, a script fails, or quit was not asked for within an hour of game
// frames; 2 when a script cannot be read or parsed.
int RunHeadless(const HeadlessOptions& options);

}  // namespace hs
