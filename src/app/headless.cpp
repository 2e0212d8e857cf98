/*
 * Prepares the data folder and log, builds one engine and drives it with a fixed frame time. A
 * script takes precedence, then a frame count; with neither, frames run until the game asks to
 * quit or the guard runs out.
 */
#include "app/headless.h"

#include <iostream>
#include <system_error>

#include "app/scenario/runner.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/ads/ads.h"
#include "platform/store/prefs_store.h"

namespace hs {

namespace {

constexpr const char* kEntryScene = "Splash";
constexpr double kQuitGuardSeconds = 3600;

int RunUntilQuit(Engine& engine, double dt) {
    // The limit counts game time, not real time: at 0.5 s a frame it is 7200 frames.
    const long guard = long(kQuitGuardSeconds / dt);
    for (long i = 0; i < guard && !engine.quitRequested(); ++i) engine.Frame(dt);
    if (engine.quitRequested()) return 0;
    LogLine("No quit after {} s of frames; stopping", kQuitGuardSeconds);
    return 1;
}

}  // namespace

int RunHeadless(const HeadlessOptions& o) {
    std::filesystem::path dataDir = UserDataDir(o.dataDir);
    // With an error code the call does not throw; a failure is printed and the run goes on.
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec)
        std::cerr << "cannot create the data directory " << dataDir << ": " << ec.message()
                  << std::endl;
    Log::Get().OpenFile((dataDir / "hearthside.log").string());

    Engine engine(EngineConfig{o.assetsDir, dataDir, o.testAssetsDir});
    // Set before a scene loads, so that requests made at start-up are refused too.
    if (o.noAds) engine.service<ads::AdNetworks>().SetAllFill(false);
    if (o.script)
        return scenario::RunScenarioFrom(engine, o.scene, *o.script, o.dt, std::cout, std::cerr,
                                         o.scriptParams);
    if (!engine.LoadSceneNow(o.scene.value_or(kEntryScene))) return 1;
    if (o.frames) {
        for (long i = 0; i < *o.frames; ++i) engine.Frame(o.dt);
        return 0;
    }
    return RunUntilQuit(engine, o.dt);
}

}  // namespace hs
