// The command line of the executable.
#include <CLI/CLI.hpp>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/bake_nav.h"
#include "app/headless.h"
#include "app/scenario/errors.h"
#include "app/scenario/params.h"
#include "app/window_main.h"
#include "app/window_record.h"
#include "platform/core/asset_reader.h"
#include "platform/render/render_quality.h"

// Declares the options, parses them, checks the combinations the parser does not, and hands over
// to one of three runs: the bake, the window or the headless run. A usage error returns 2 and a
// missing assets folder 1; otherwise the chosen run's own exit code is returned.
int RunHearthside(int argc, char** argv) {
    hs::HeadlessOptions o;
    bool headless = false;
    CLI::App app{"Hearthside"};
    app.add_flag("--headless", headless, "Run without a window, with a fixed frame time");
    app.add_option("--scene", o.scene, "The first scene (default: Splash, the game's entry scene)")
        ->type_name("NAME");
    app.add_option("--data-dir", o.dataDir,
                   "User data directory (default: $XDG_DATA_HOME/hearthside)")
        ->type_name("DIR");
    // Stays unset when the option is absent, which lets FindAssetsDir tell a chosen folder from
    // the default search.
    std::optional<std::filesystem::path> assets;
    app.add_option(
           "--assets", assets,
           "The game's assets folder (default: assets beside the executable, or the install's "
           "share/hearthside/assets)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    std::filesystem::path testAssets;
    app.add_option("--test-assets", testAssets,
                   "Tests: a second assets folder, searched after the game's, with the scenes "
                   "only the tests use (tests/assets in the source tree)")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    app.add_option("--dt", o.dt, "Headless frame time (default: 1/60)")
        ->type_name("SECONDS")
        ->check(CLI::Validator(
            [](const std::string& s) {
                // An empty string means the value is accepted: "0.02" passes, while "0" and "abc"
                // get the message. Zero has to be refused because the headless run divides by the
                // frame time to get its frame limit.
                double v = 0;
                return CLI::detail::lexical_cast(s, v) && v > 0 ? std::string()
                                                                : "must be a number above 0";
            },
            ""));
    // The option is kept so that --script can exclude it below: a run's length comes from a frame
    // count or from a script, not both.
    auto* frames = app.add_option("--frames", o.frames,
                                  "Run this many frames, then exit (in a window: at 1/60 s each)")
                       ->type_name("N")
                       ->check(CLI::NonNegativeNumber);
    app.add_option(
           "--script", o.script,
           "Run a scenario script (docs/scenario-language.md); in a window, every frame is drawn")
        ->type_name("FILE")
        ->excludes(frames);
    // Held as raw text during parsing and split into name and value afterwards, where a bad one
    // gets its own message.
    std::vector<std::string> params;
    app.add_option("--param", params,
                   "A value for the script's ${NAME}, as NAME=VALUE (docs/scenario-language.md); "
                   "repeat for more")
        ->type_name("NAME=VALUE")
        ->needs("--script");
    hs::WindowOptions w;
    app.add_option("--screenshot", w.screenshot,
                   "Window: save a picture after the last frame (--frames, default 10, or the "
                   "script's end) and quit")
        ->type_name("FILE");
    app.add_option("--ui-map", w.uiMap,
                   "Window: keep FILE up to date with the pressable buttons (tests)")
        ->type_name("FILE");
    std::string size;
    app.add_option("--size", size,
                   "Window: its size in pixels (default 1280x720), to see other screens' shapes")
        ->type_name("WxH")
        ->check(CLI::Validator(
            [](std::string& s) {
                // All three fields must be read and the middle one must be an x: "1280x720" gives
                // 1280, x and 720, "1280x" stops after two fields, and "1280*720" fails on the
                // separator.
                int a = 0, b = 0;
                char x = 0;
                return std::sscanf(s.c_str(), "%d%c%d", &a, &x, &b) == 3 && x == 'x' && a > 0 &&
                               b > 0
                           ? std::string()
                           : "must be WIDTHxHEIGHT, such as 2400x1080";
            },
            ""));
    // Unset means the run leaves the window options' quality alone, so the saved setting is not
    // overridden.
    std::optional<std::string> quality;
    app.add_option(
           "--quality", quality,
           "Window: the picture's quality for this run (low, medium, high), over the setting")
        ->type_name("LEVEL")
        ->check(CLI::IsMember({"low", "medium", "high"}));
    app.add_flag("--gles", w.gles,
                 "Window: draw on an OpenGL ES 3.0 context instead of OpenGL 3.3 core");
    std::optional<std::filesystem::path> record;
    app.add_option(
           "--record", record,
           "Window: write what the player does as a scenario script to play back with --script")
        ->type_name("FILE");
    bool bakeNav = false;
    app.add_flag(
        "--bake-nav", bakeNav,
        "Bake the navigation surface of every scene that has one into assets/nav/, then exit");
    std::optional<std::filesystem::path> pictureShots;
    app.add_option("--render-pictures", pictureShots,
                   "Window: render the pictures of a list of shots (tools/pictures/shots.json) "
                   "into the assets' pictures folder, then exit (docs/pictures.md)")
        ->type_name("LIST")
        ->check(CLI::ExistingFile);
    bool noAds = false;
    app.add_flag("--no-ads", noAds, "Every ad network answers its requests with no ad");
    try {
        // CLI11 reports --help by throwing too, so the handler below covers both help and real
        // mistakes; app.exit prints the text, and its nonzero codes are folded into 2.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help exits 0; a bad command line is a usage error.
        return app.exit(e) == 0 ? 0 : 2;
    }

    for (const std::string& p : params) {
        try {
            // Adds to the options the headless run reads; the window run gets a copy further down.
            hs::scenario::AddParam(o.scriptParams, hs::scenario::ParseParam(p, false));
        } catch (const hs::scenario::ParseError& e) {
            std::cerr << "--param " << p << ": " << e.what() << std::endl;
            return 2;
        }
    }

    std::string assetsError;
    std::optional<std::filesystem::path> assetsDir = hs::FindAssetsDir(assets, assetsError);
    if (!assetsDir) {
        std::cerr << assetsError << std::endl;
        return 1;
    }
    // Both option sets get the folders here, before it is settled which run will use them.
    o.assetsDir = w.assetsDir = *assetsDir;
    o.testAssetsDir = w.testAssetsDir = testAssets;
    // Baking ends the run here, so the checks on option combinations below do not apply to it.
    if (bakeNav) return hs::BakeNavigation(*assetsDir, testAssets, std::cout);

    o.noAds = w.noAds = noAds;
    // Tests o.script because w.script is not filled in until the window branch at the end.
    if (record && o.script) {
        std::cerr << "--record and --script do not go together: one records a player, the other "
                     "plays a script"
                  << std::endl;
        return 2;
    }
    if (record && headless) {
        std::cerr << "--record needs the window: it records a player, not a script" << std::endl;
        return 2;
    }
    // The shots bring their own scripts, hence the refusal of --script and --record. The temporary
    // folder is set on o.dataDir and reaches the window through the copy below; the process id in
    // its name keeps simultaneous runs apart. A --data-dir given by the player wins.
    if (pictureShots) {
        if (headless || o.script || record) {
            std::cerr << "--render-pictures needs the window, and its shots are scripts of their "
                         "own"
                      << std::endl;
            return 2;
        }
        // The shots' saved keys stay out of the player's own data.
        if (!o.dataDir)
            o.dataDir = std::filesystem::temp_directory_path() /
                        ("hearthside-pictures-" + std::to_string(::getpid()));
        w.pictureShots = pictureShots;
        // A default for pictures only: --quality is applied later, so "--render-pictures LIST
        // --quality low" renders at low.
        w.quality = hs::Quality::High;
    }
    // Options the two runs share were parsed into o and are copied to w here. Window settings such
    // as --size are not read in a headless run.
    if (!headless) {
        w.record = record;
        w.scene = o.scene;
        w.dataDir = o.dataDir;
        // Copied only when given, so that w.frames otherwise keeps its own default.
        if (o.frames) w.frames = *o.frames;
        w.script = o.script;
        w.scriptParams = o.scriptParams;
        // The validator has already accepted the text, so both numbers are filled in; with no
        // --size the default width and height stand.
        if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &w.width, &w.height);
        if (quality) w.quality = hs::QualityFromName(*quality);
        return hs::RunWindow(w);
    }
    return hs::RunHeadless(o);
}
