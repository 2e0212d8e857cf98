#pragma once
// The game in a real window: SDL2 with an OpenGL 3.3 core context, or OpenGL
// ES 3.0 (--gles, the setting, and always on the Android port), resizable,
// F11 for fullscreen, F12 for a screenshot into the user data directory.
#include <filesystem>
#include <optional>
#include <string>

#include "app/scenario/params.h"
#include "platform/render/render_quality.h"

namespace hs {

struct WindowOptions {
    std::optional<std::string> scene;  // the first scene; none: "Splash"
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path assetsDir;      // found by FindAssetsDir
    std::filesystem::path testAssetsDir;  // --test-assets: the tests' own scenes
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;
    float interfaceScale = 1;
    // Run this many frames at a fixed frame time of 1/60 s (so pictures and
    // figures repeat from run to run), log the mean frame time, then quit.
    std::optional<long> frames;
    std::optional<std::filesystem::path>
        screenshot;  // saved after the last frame; frames default to 10
    // Keeps this file up to date with the pressable buttons on screen and the
    // current scene (JSON), for tests that click through the game.
    std::optional<std::filesystem::path> uiMap;
    // The picture's quality for this run, over the player's setting.
    std::optional<Quality> quality;
    // An OpenGL ES 3.0 context instead of 3.3 core (the one the Android port has).
    bool gles = false;
    // A scenario script to play in the window instead of the game's own loop.
    std::optional<std::filesystem::path> script;
    scenario::Params scriptParams;  // --param NAME=VALUE, the script's ${NAME}s
    // A list of picture shots to render into the assets' pictures folder
    // instead of playing (app/render_pictures.h).
    std::optional<std::filesystem::path> pictureShots;
    // The file the player's session is recorded into (app/window_record.h).
    std::optional<std::filesystem::path> record;
    // Every ad network answers its requests with no ad.
    bool noAds = false;
};

// Returns the exit code: 0 when the game quit, 1 when the window, the GL
// context, the renderer or the first scene cannot be had.
int RunWindow(const WindowOptions& options);

}  // namespace hs
