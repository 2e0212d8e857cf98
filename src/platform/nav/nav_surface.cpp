/*
 * Keeps one Detour mesh with a query object and a crowd on it, and steps the crowd once a frame.
 * Build collects the sources' triangles, takes a matching bake or runs Recast, then offers the new
 * crowd to the agents of the world. An agent in the crowd is known by the index AddAgent or
 * PlaceAgent returned, and that index means nothing once Build has run again. A null crowd_ is the
 * sign that there is nothing to walk on, so AddAgent and PlaceAgent may be called only after
 * EnsureBuilt has returned true.
 */
#include "platform/nav/nav_surface.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "platform/core/asset_path.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_loader.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/nav/nav_bake.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_surface_source.h"

namespace hs {

HS_REGISTER(NavSurface, Component) {
    c.field("agentRadius", &NavSurface::agentRadius);
    c.field("agentHeight", &NavSurface::agentHeight);
    c.field("maxClimb", &NavSurface::maxClimb);
    c.field("maxSlope", &NavSurface::maxSlope);
    c.field("cellSize", &NavSurface::cellSize);
    c.field("cellHeight", &NavSurface::cellHeight);
    c.field("maxAgents", &NavSurface::maxAgents);
    c.op("Build", &NavSurface::Build);
}

namespace {

// The crowd's widest agent; it sizes the crowd's neighbour grid and how far
// from the surface an agent or a destination may be and still be placed.
constexpr float kMaxAgentRadius = 2;
// Bounds both buffers of FindPath: 256 polygons, and 256 corners of three floats. A longer route
// is cut to its first 256 polygons and then handled like a partial path.
constexpr int kMaxPathPolys = 256;
// Search nodes query_ may use for one path. A search that runs out of them still gives a path, but
// one that stops short of the goal.
constexpr int kQueryNodes = 2048;

}  // namespace

// A scene's bake lives in the assets folder that holds the scene: the game's,
// or the tests' own for a test scene. Nothing, with `error` set, when the
// bake's path leads out of that folder.
static std::optional<std::filesystem::path> BakeFile(Engine& engine, const std::string& scene,
                                                     std::string& error) {
    return AssetPathIn(engine.loader().SceneFolder(scene), NavBakeFile(scene).string(), error);
}

// Feeds both the bake's key and the Recast build, so a setting missing here would neither shape
// the mesh nor make an old bake stale. maxAgents stays out because it sizes only the crowd.
NavBuildSettings NavSurface::Settings() const {
    NavBuildSettings s;
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.maxClimb = maxClimb;
    s.maxSlope = maxSlope;
    s.cellSize = cellSize;
    s.cellHeight = cellHeight;
    return s;
}

NavSurface* NavSurface::Find(const World& world) { return world.FindObjectOfType<NavSurface>(); }

void NavSurface::Start() { EnsureBuilt(); }

bool NavSurface::EnsureBuilt() {
    // buildTried_ is set even by a build that fails, so agents asking one after another do not
    // repeat it; only a direct call of Build tries again.
    if (!buildTried_) Build();
    return crowd_ != nullptr;
}

NavGeometry NavSurface::Geometry(size_t* sourceCount) const {
    NavGeometry geometry;
    // The true takes in sources on inactive objects; the search for agents at the end of Build
    // passes false.
    auto sources = object().world().FindAll(NavSurfaceSource::StaticClass(), true);
    for (Component* c : sources) static_cast<NavSurfaceSource*>(c)->AddTo(geometry);
    if (sourceCount) *sourceCount = sources.size();
    return geometry;
}

// The scene's baked surface when it was baked from these very triangles and
// settings; otherwise one line says why, and nothing is returned.
NavBuildResult NavSurface::LoadBaked(const NavGeometry& geometry) const {
    const std::string& scene = engine().sceneName();
    // Returns without a log line: an unnamed scene has no bake to look for, and without triangles
    // there is nothing to compare one with.
    if (scene.empty() || geometry.empty()) return {};
    std::string refused;
    std::optional<std::filesystem::path> file = BakeFile(engine(), scene, refused);
    if (!file) {
        LogLine("Navigation surface on {}: scene \"{}\": {}; building it", object().Path(), scene,
                refused);
        return {};
    }
    NavBakeRead read = ReadNavBake(*file, NavBakeKey(geometry, Settings()));
    const char* why = nullptr;
    switch (read.status) {
        case NavBakeStatus::kLoaded:
            return std::move(read.built);
        case NavBakeStatus::kMissing:
            why = "has no baked surface";
            break;
        case NavBakeStatus::kStale:
            why = "was baked from other sources or settings";
            break;
        case NavBakeStatus::kDamaged:
            why = "has a damaged baked surface";
            break;
    }
    LogLine(
        "Navigation surface on {}: scene \"{}\" {}; building it (hearthside --bake-nav bakes it)",
        object().Path(), scene, why);
    return {};
}

void NavSurface::Build() {
    buildTried_ = true;
    // The agents let go first, while the old crowd still exists. CrowdReplaced(nullptr) must not
    // call RemoveAgent, which would erase from the list being walked here.
    for (auto& a : agents_)
        if (NavMeshAgent* agent = a.get()) agent->CrowdReplaced(nullptr);
    agents_.clear();
    // The crowd and the query point into the mesh, so the mesh is freed last.
    crowd_.reset();
    query_.reset();
    mesh_.reset();
    polygons_ = 0;

    size_t sources = 0;
    NavGeometry geometry = Geometry(&sources);
    std::string error;
    NavBuildResult built = LoadBaked(geometry);
    if (!built.mesh) built = BuildNavMesh(geometry, Settings(), error);
    mesh_ = std::move(built.mesh);
    if (mesh_) {
        query_.reset(dtAllocNavMeshQuery());
        crowd_.reset(dtAllocCrowd());
        // Tested left to right, so init runs only on an object that was allocated.
        if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes)) || !crowd_ ||
            !crowd_->init(maxAgents, kMaxAgentRadius, mesh_.get())) {
            error = "out of memory for the crowd";
            // Leads to the exit below, which a missing mesh takes as well.
            crowd_.reset();
        }
    }
    if (!crowd_) {
        LogLine("Navigation surface on {}: {} ({} sources)", object().Path(), error, sources);
        return;
    }
    // Set only once the crowd exists, so polygonCount() is 0 after a failed build.
    polygons_ = built.polygons;
    // The obstacle avoidance of Recast's own demo at its good quality.
    dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
    // Changes four values of a copy and keeps the crowd's defaults for the rest. Seven directions
    // on two rings plus the centre make 15 velocities tried per pass, up to 45 over three passes.
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 7;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 3;
    crowd_->setObstacleAvoidanceParams(0, &avoid);
    LogLine("Navigation surface on {}: {} polygons from {} sources", object().Path(), polygons_,
            sources);
    // Agents that were on the old mesh, or waited for one, join this one.
    for (Component* c : object().world().FindAll(NavMeshAgent::StaticClass(), false))
        static_cast<NavMeshAgent*>(c)->CrowdReplaced(this);
}

int NavSurface::AddAgent(NavMeshAgent& agent, const Vec3& position,
                         const dtCrowdAgentParams& params) {
    // Detour reads three floats from &position.x, so x, y and z must lie next to each other in
    // Vec3. The result is -1 when all maxAgents places are taken, and the agent is then not listed
    // for stepping.
    int index = crowd_->addAgent(&position.x, &params);
    if (index >= 0) agents_.emplace_back(&agent);
    return index;
}

int NavSurface::PlaceAgent(int index, const Vec3& position, const dtCrowdAgentParams& params) {
    // Removing first frees a place even in a full crowd. The crowd hands out its lowest free
    // place, so an agent at 5 comes back as 2 if 2 is free. The new crowd agent has no target yet.
    crowd_->removeAgent(index);
    return crowd_->addAgent(&position.x, &params);
}

void NavSurface::RemoveAgent(NavMeshAgent& agent, int index) {
    if (crowd_) crowd_->removeAgent(index);
    // Also drops handles whose agent is gone. Erasing shifts the list, so this must not run inside
    // the loops of LateUpdate.
    std::erase_if(agents_, [&](const Ref<NavMeshAgent>& a) { return a.get() == &agent || !a; });
}

void NavSurface::LateUpdate() {
    float dt = time().deltaTime();
    if (!crowd_ || dt <= 0) return;
    for (auto& a : agents_)
        if (NavMeshAgent* agent = a.get()) agent->BeforeStep();
    // One update moves the whole crowd, since agents steer around each other; hence a full loop
    // before it and another after it.
    crowd_->update(dt, nullptr);
    for (auto& a : agents_)
        if (NavMeshAgent* agent = a.get()) agent->AfterStep(dt);
}

bool NavSurface::Bake(std::string& error) const {
    const std::string& scene = engine().sceneName();
    if (scene.empty()) {
        error = "no scene loaded";
        return false;
    }
    NavGeometry geometry = Geometry();
    // Runs Recast even when a current bake exists, and leaves the mesh in use as it is.
    NavBuildResult built = BuildNavMesh(geometry, Settings(), error);
    if (!built.mesh) return false;
    std::optional<std::filesystem::path> file = BakeFile(engine(), scene, error);
    return file && WriteNavBake(*file, NavBakeKey(geometry, Settings()), built, error);
}

bool NavSurface::BakeIsCurrent() const {
    const std::string& scene = engine().sceneName();
    if (scene.empty()) return false;
    std::string refused;
    std::optional<std::filesystem::path> file = BakeFile(engine(), scene, refused);
    // A missing, stale or damaged bake all count as not current, and so does a refused path.
    return file &&
           ReadNavBake(*file, NavBakeKey(Geometry(), Settings())).status == NavBakeStatus::kLoaded;
}

bool NavSurface::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
    corners.clear();
    if (!query_) return false;
    dtQueryFilter filter;
    // The crowd derives this search box from kMaxAgentRadius: with 2 it reaches 4 m sideways and 3
    // m up and down from the point.
    const float* ext = crowd_->getQueryHalfExtents();
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    query_->findNearestPoly(&from.x, ext, &filter, &startRef, start);
    query_->findNearestPoly(&to.x, ext, &filter, &endRef, end);
    // Finding nothing in the box is no error for Detour; it leaves the reference at 0, so the
    // references are tested.
    if (!startRef || !endRef) return false;
    dtPolyRef path[kMaxPathPolys];
    int count = 0;
    // A partial path counts as success here and is dealt with below.
    if (dtStatusFailed(
            query_->findPath(startRef, endRef, start, end, &filter, path, &count, kMaxPathPolys)) ||
        count == 0)
        return false;
    // A partial path ends on the polygon nearest the goal: aim at its closest point.
    if (path[count - 1] != endRef) query_->closestPointOnPoly(path[count - 1], end, end, nullptr);
    float straight[3 * kMaxPathPolys];
    int n = 0;
    // The corners include both ends, so a straight walk gives two.
    query_->findStraightPath(start, end, path, count, straight, nullptr, nullptr, &n,
                             kMaxPathPolys);
    for (int i = 0; i < n; ++i)
        corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
    return n > 0;
}

}  // namespace hs
