// Loading the level scene (Day_Scene with every include, as the game loads
// it): the files read and the objects made, with their colliders joining the
// physics world as they are switched on; then the first frame, in which the
// navigation surface builds from the world's sources and every Start runs;
// and the navigation build alone. Counters give the size of what was loaded.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/nav/nav_surface.h"
#include "platform/nav/nav_surface_source.h"
#include "platform/physics/physics_world.h"

namespace hs {
namespace {

constexpr const char* kScene = "Day_Scene";

std::unique_ptr<Engine> QuietEngine() {
    Log::Get().SetEcho(false);
    return std::make_unique<Engine>(EngineConfig{HEARTHSIDE_ASSETS_DIR, {}});
}

void Count(benchmark::State& state, Engine& e) {
    size_t objects = 0;
    e.world().ForEachObject([&](Object&) { ++objects; });
    state.counters["objects"] = double(objects);
    state.counters["physicsMembers"] = double(e.service<PhysicsWorld>().memberCount());
    state.counters["navSources"] =
        double(e.world().FindAll(NavSurfaceSource::StaticClass(), true).size());
    if (NavSurface* s = NavSurface::Find(e.world()))
        state.counters["navPolygons"] = double(s->polygonCount());
}

// Files read, objects made, colliders in the physics world.
void BM_LoadScene(benchmark::State& state) {
    auto e = QuietEngine();
    for (auto _ : state)
        if (!e->LoadSceneNow(kScene)) state.SkipWithError("the scene refused");
    Count(state, *e);
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

// The same, then the first frame: the navigation surface built and every
// component started, the level set up; the scene is ready to play.
void BM_LoadSceneAndFirstFrame(benchmark::State& state) {
    auto e = QuietEngine();
    for (auto _ : state) {
        if (!e->LoadSceneNow(kScene)) state.SkipWithError("the scene refused");
        e->Frame(1.0 / 60);
    }
    Count(state, *e);
}
BENCHMARK(BM_LoadSceneAndFirstFrame)->Unit(benchmark::kMillisecond);

// The navigation surface built again from the loaded world's sources.
void BM_BuildNavigation(benchmark::State& state) {
    auto e = QuietEngine();
    if (!e->LoadSceneNow(kScene)) state.SkipWithError("the scene refused");
    e->Frame(1.0 / 60);
    NavSurface* surface = NavSurface::Find(e->world());
    if (!surface) state.SkipWithError("no navigation surface");
    for (auto _ : state) surface->Build();
    Count(state, *e);
}
BENCHMARK(BM_BuildNavigation)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hs
