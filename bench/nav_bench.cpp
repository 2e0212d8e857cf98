// Navigation: building the surface for a level-sized scene, a path query and
// one frame of 30 walking agents, each beside the same work done with Recast
// and Detour directly on the same data in the same run.
//
// The scene: a 400 x 300 m ground with 200 box obstacles (2 to 8 m wide,
// 3 m high), built from NavSurfaceSource components. BM_BakedLoad is what
// loading a baked surface would cost instead of building it: reading the
// Detour tile from a file and handing it to a dtNavMesh.
#include <benchmark/benchmark.h>

#include <DetourAlloc.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/nav/nav_build.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_surface.h"
#include "platform/nav/nav_surface_source.h"

namespace hs {
namespace {

constexpr float kWidth = 400, kDepth = 300;
constexpr int kObstacles = 200, kAgents = 30;

struct Box {
    Vec3 centre, size;
    bool walkable;
};

// The same boxes every run.
std::vector<Box> LevelBoxes() {
    std::vector<Box> boxes{{{0, -0.5f, 0}, {kWidth, 1, kDepth}, true}};
    std::mt19937 rng(6);
    std::uniform_real_distribution<float> x(-kWidth / 2 + 10, kWidth / 2 - 10),
        z(-kDepth / 2 + 10, kDepth / 2 - 10), w(2, 8);
    for (int i = 0; i < kObstacles; ++i)
        boxes.push_back({{x(rng), 1.5f, z(rng)}, {w(rng), 3, w(rng)}, false});
    return boxes;
}

// Points on the ground for starts and destinations, the same every run.
std::vector<Vec3> GroundPoints(int n, unsigned start) {
    std::mt19937 rng(start);
    std::uniform_real_distribution<float> x(-kWidth / 2 + 5, kWidth / 2 - 5),
        z(-kDepth / 2 + 5, kDepth / 2 - 5);
    std::vector<Vec3> points;
    for (int i = 0; i < n; ++i) points.emplace_back(x(rng), 0, z(rng));
    return points;
}

NavGeometry LevelGeometry() {
    NavGeometry geo;
    for (const Box& b : LevelBoxes()) {
        Vec3 c[8];
        for (int i = 0; i < 8; ++i) c[i] = b.centre + BoxCorner(i, b.size * 0.5f);
        geo.AddBox(c, b.walkable);
    }
    return geo;
}

// An engine holding the level's sources and its surface.
struct LevelScene {
    Engine engine{EngineConfig{HEARTHSIDE_ASSETS_DIR, {}}};
    NavSurface* surface;
    LevelScene() {
        Log::Get().SetEcho(false);
        for (const Box& b : LevelBoxes()) {
            Object* o = engine.world().CreateObject("Box");
            o->SetLocalPosition(b.centre);
            auto* s = o->AddComponent<NavSurfaceSource>();
            s->size = b.size;
            s->walkable = b.walkable;
        }
        surface = engine.world().CreateObject("Navigation")->AddComponent<NavSurface>();
        engine.Frame(1.0 / 60);  // its Start builds
    }
};

// The level's mesh and a query on it, made with Detour directly.
struct RawLevel {
    NavMeshPtr mesh;
    NavQueryPtr query;
    RawLevel() {
        std::string error;
        mesh = BuildNavMesh(LevelGeometry(), NavBuildSettings{}, error).mesh;
        query.reset(dtAllocNavMeshQuery());
        query->init(mesh.get(), 2048);
    }
};

void BM_NavSurfaceBuild(benchmark::State& state) {
    LevelScene scene;
    for (auto _ : state) scene.surface->Build();
    state.counters["polygons"] = scene.surface->polygonCount();
}
BENCHMARK(BM_NavSurfaceBuild)->Unit(benchmark::kMillisecond);

void BM_RawRecastBuild(benchmark::State& state) {
    NavGeometry geo = LevelGeometry();
    for (auto _ : state) {
        std::string error;
        NavMeshPtr mesh = BuildNavMesh(geo, NavBuildSettings{}, error).mesh;
        benchmark::DoNotOptimize(mesh.get());
    }
}
BENCHMARK(BM_RawRecastBuild)->Unit(benchmark::kMillisecond);

void BM_BakedLoad(benchmark::State& state) {
    // The baked form: the mesh's parameters, then each tile's size and bytes.
    RawLevel raw;
    const dtNavMesh& built = *raw.mesh;
    auto file = std::filesystem::temp_directory_path() / "hs-bench-level.navmesh";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(built.getParams()), sizeof(dtNavMeshParams));
        for (int i = 0; i < built.getMaxTiles(); ++i) {
            const dtMeshTile* t = built.getTile(i);
            if (!t || !t->header) continue;
            out.write(reinterpret_cast<const char*>(&t->dataSize), sizeof(int));
            out.write(reinterpret_cast<const char*>(t->data), t->dataSize);
        }
    }
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        dtNavMeshParams params;
        in.read(reinterpret_cast<char*>(&params), sizeof params);
        NavMeshPtr mesh(dtAllocNavMesh());
        mesh->init(&params);
        int size = 0;
        while (in.read(reinterpret_cast<char*>(&size), sizeof size)) {
            auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
            in.read(reinterpret_cast<char*>(data), size);
            mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr);
        }
        benchmark::DoNotOptimize(mesh.get());
    }
    state.counters["bytes"] = double(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}
BENCHMARK(BM_BakedLoad)->Unit(benchmark::kMillisecond);

// Path queries between the same 64 pairs of points, one pair an iteration.
void BM_NavSurfaceFindPath(benchmark::State& state) {
    LevelScene scene;
    auto from = GroundPoints(64, 1), to = GroundPoints(64, 2);
    std::vector<Vec3> corners;
    size_t i = 0;
    for (auto _ : state) {
        scene.surface->FindPath(from[i % 64], to[i % 64], corners);
        benchmark::DoNotOptimize(corners.data());
        ++i;
    }
}
BENCHMARK(BM_NavSurfaceFindPath)->Unit(benchmark::kMicrosecond);

void BM_RawDetourFindPath(benchmark::State& state) {
    RawLevel raw;
    auto from = GroundPoints(64, 1), to = GroundPoints(64, 2);
    dtQueryFilter filter;
    const float ext[3] = {4, 3, 4};
    dtPolyRef path[256];
    float straight[3 * 256];
    size_t i = 0;
    for (auto _ : state) {
        dtPolyRef a = 0, b = 0;
        float pa[3], pb[3];
        raw.query->findNearestPoly(&from[i % 64].x, ext, &filter, &a, pa);
        raw.query->findNearestPoly(&to[i % 64].x, ext, &filter, &b, pb);
        int n = 0, m = 0;
        raw.query->findPath(a, b, pa, pb, &filter, path, &n, 256);
        if (n && path[n - 1] != b) raw.query->closestPointOnPoly(path[n - 1], pb, pb, nullptr);
        raw.query->findStraightPath(pa, pb, path, n, straight, nullptr, nullptr, &m, 256);
        benchmark::DoNotOptimize(straight);
        ++i;
    }
}
BENCHMARK(BM_RawDetourFindPath)->Unit(benchmark::kMicrosecond);

// One frame with 30 agents walking across the level; every 600 frames they
// are sent to new destinations, so that they keep walking.
void BM_EngineFrame30Agents(benchmark::State& state) {
    LevelScene scene;
    auto starts = GroundPoints(kAgents, 3);
    std::vector<NavMeshAgent*> agents;
    for (const Vec3& p : starts) {
        Object* o = scene.engine.world().CreateObject("Walker");
        o->SetLocalPosition(p);
        agents.push_back(o->AddComponent<NavMeshAgent>());
    }
    scene.engine.Frame(1.0 / 60);
    unsigned round = 0;
    long frame = 0;
    for (auto _ : state) {
        if (frame++ % 600 == 0) {
            auto goals = GroundPoints(kAgents, 100 + round++);
            for (int i = 0; i < kAgents; ++i) agents[i]->SetDestination(goals[i]);
        }
        scene.engine.Frame(1.0 / 60);
    }
}
BENCHMARK(BM_EngineFrame30Agents)->Unit(benchmark::kMicrosecond);

void BM_RawCrowdUpdate30(benchmark::State& state) {
    RawLevel raw;
    CrowdPtr crowd(dtAllocCrowd());
    crowd->init(128, 2, raw.mesh.get());
    dtCrowdAgentParams p{};
    p.radius = 0.5f;
    p.height = 2;
    p.maxAcceleration = 8;
    p.maxSpeed = 3.5f;
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.separationWeight = 2;
    dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 7;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 3;
    crowd->setObstacleAvoidanceParams(0, &avoid);
    for (const Vec3& s : GroundPoints(kAgents, 3)) crowd->addAgent(&s.x, &p);
    unsigned round = 0;
    long frame = 0;
    float positions[3 * kAgents];
    for (auto _ : state) {
        if (frame++ % 600 == 0) {
            auto goals = GroundPoints(kAgents, 100 + round++);
            for (int i = 0; i < kAgents; ++i) {
                dtPolyRef ref = 0;
                float at[3];
                raw.query->findNearestPoly(&goals[i].x, crowd->getQueryHalfExtents(),
                                           crowd->getFilter(0), &ref, at);
                crowd->requestMoveTarget(i, ref, at);
            }
        }
        crowd->update(1.0f / 60, nullptr);
        for (int i = 0; i < kAgents; ++i)
            std::memcpy(&positions[3 * i], crowd->getAgent(i)->npos, sizeof(float) * 3);
        benchmark::DoNotOptimize(positions);
    }
}
BENCHMARK(BM_RawCrowdUpdate30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hs
