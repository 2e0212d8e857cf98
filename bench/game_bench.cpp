// The game as a player waits for it, headless:
// - opening the level scene (load to its first frame) with the baked
//   navigation surface, beside the same open with the surface built by
//   Recast, in one run;
// - the whole-game script's wall time beside the game time it plays;
// - a frame of play in level 4 (the football match) and level 12, for
//   comparing builds (run the same benchmark on two builds), and the same
//   frames with the transform cache and without it, in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/scenario/runner.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/button.h"

namespace hs {
namespace {

constexpr const char* kLevelScene = "Day_Scene";
constexpr double kDt = 1.0 / 60;

struct Seconds {
    double wall = 0,
           cpu = 0;  // cpu: this thread's, which other work on a busy machine does not inflate
    Seconds& operator+=(const Seconds& o) {
        wall += o.wall;
        cpu += o.cpu;
        return *this;
    }
};

Seconds SecondsOf(auto&& fn) {
    auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    };
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = cpuNow();
    fn();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count(),
            cpuNow() - cpu0};
}

// The game's assets but for the baked navigation surfaces, so that every
// load builds its surface.
std::filesystem::path AssetsWithoutBakes() {
    auto dir = std::filesystem::temp_directory_path() / "hs-bench-unbaked-assets";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& entry : std::filesystem::directory_iterator(HEARTHSIDE_ASSETS_DIR))
        if (entry.path().filename() != "nav")
            std::filesystem::create_symlink(entry.path(), dir / entry.path().filename());
    return dir;
}

void BM_LevelOpenBakedVsBuilt(benchmark::State& state) {
    Log::Get().SetEcho(false);
    const auto unbaked = AssetsWithoutBakes();
    Seconds baked, built;
    for (auto _ : state) {
        for (bool useBake : {true, false}) {
            Engine engine(
                EngineConfig{useBake ? std::filesystem::path(HEARTHSIDE_ASSETS_DIR) : unbaked, {}});
            (useBake ? baked : built) += SecondsOf([&] {
                if (!engine.LoadSceneNow(kLevelScene))
                    state.SkipWithError("the level scene refused");
                engine.Frame(kDt);
            });
        }
    }
    const double n = double(state.iterations());
    state.counters["baked_ms"] = baked.wall / n * 1e3;
    state.counters["built_ms"] = built.wall / n * 1e3;
    state.counters["baked_cpu_ms"] = baked.cpu / n * 1e3;
    state.counters["built_cpu_ms"] = built.cpu / n * 1e3;
    state.counters["built_over_baked"] = built.cpu / baked.cpu;
    std::filesystem::remove_all(unbaked);
}
BENCHMARK(BM_LevelOpenBakedVsBuilt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WholeGameScript(benchmark::State& state) {
    Log::Get().SetEcho(false);
    const auto script = std::filesystem::path(HEARTHSIDE_ASSETS_DIR).parent_path() /
                        "tests/scenarios/levels/full-game.scn";
    const auto data = std::filesystem::temp_directory_path() / "hs-bench-full-game";
    Seconds played;
    double gameSeconds = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Engine engine(EngineConfig{HEARTHSIDE_ASSETS_DIR, data});
        std::ostringstream out, err;
        int rc = 0;
        played += SecondsOf(
            [&] { rc = scenario::RunScenarioFrom(engine, std::nullopt, script, kDt, out, err); });
        if (rc != 0) state.SkipWithError("the whole-game script failed");
        gameSeconds += engine.time().unscaledTime();
    }
    const double n = double(state.iterations());
    state.counters["wall_s"] = played.wall / n;
    state.counters["cpu_s"] = played.cpu / n;
    state.counters["game_s"] = gameSeconds / n;
    state.counters["times_real_time"] = gameSeconds / played.wall;
    state.counters["times_real_time_cpu"] = gameSeconds / played.cpu;
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_WholeGameScript)->Unit(benchmark::kSecond)->Iterations(1);

// Opens level `level` as the level selector opens it, confirms its
// instructions and plays a second with the clock running.
bool OpenInPlay(Engine& engine, int level, benchmark::State& state) {
    Log::Get().SetEcho(false);
    engine.prefs().SetInt("Level", int32_t(level));
    if (!engine.LoadSceneNow(kLevelScene)) {
        state.SkipWithError("the level scene refused");
        return false;
    }
    Object* ok = nullptr;
    for (int i = 0; i < 60 * 60 && !(ok && ok->activeInHierarchy()); ++i) {
        engine.Frame(kDt);
        ok = engine.world().FindByPath("/UI/Popups/Instruction/OkButton");
    }
    if (!ok || !ok->activeInHierarchy() || !ok->GetComponent<Button>()) {
        state.SkipWithError("no instructions to confirm");
        return false;
    }
    ok->GetComponent<Button>()->Click();
    for (int i = 0; i < 60; ++i) engine.Frame(kDt);
    return true;
}

// One frame of level `state.range(0)` in play.
void BM_LevelFrame(benchmark::State& state) {
    Engine engine(EngineConfig{HEARTHSIDE_ASSETS_DIR, {}});
    if (!OpenInPlay(engine, int(state.range(0)), state)) return;
    for (auto _ : state) engine.Frame(kDt);
}
BENCHMARK(BM_LevelFrame)->Arg(4)->Arg(12)->Unit(benchmark::kMicrosecond)->Iterations(1800);

// The same frames with the world transforms cached and with the cache
// bypassed (every reading walks the parents, as before the cache), in
// alternating runs of a second each over one playthrough.
void BM_LevelFrameCachedVsUncached(benchmark::State& state) {
    Engine engine(EngineConfig{HEARTHSIDE_ASSETS_DIR, {}});
    if (!OpenInPlay(engine, int(state.range(0)), state)) return;
    Seconds cached, uncached;
    int frames[2] = {0, 0};
    for (auto _ : state) {
        const bool bypass = (frames[0] + frames[1]) / 60 % 2 == 1;
        if (bypass != Object::transformCacheBypassed()) engine.world().BypassTransformCache(bypass);
        (bypass ? uncached : cached) += SecondsOf([&] { engine.Frame(kDt); });
        ++frames[bypass];
    }
    engine.world().BypassTransformCache(false);
    state.counters["cached_us"] = cached.cpu / frames[0] * 1e6;
    state.counters["uncached_us"] = uncached.cpu / frames[1] * 1e6;
    state.counters["uncached_over_cached"] = (uncached.cpu / frames[1]) / (cached.cpu / frames[0]);
}
BENCHMARK(BM_LevelFrameCachedVsUncached)
    ->Arg(4)
    ->Arg(12)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3600);

}  // namespace
}  // namespace hs
