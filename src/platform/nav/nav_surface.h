#pragma once
// The scene's navigation surface: a Detour mesh built with Recast from every
// NavSurfaceSource of the scene (active or not), and the crowd (DetourCrowd)
// that moves the NavMeshAgents on it.
//
// It builds at its Start, or earlier when an agent's Start asks first; both
// run in the first frame after the scene is in place, when every source is
// there. Build() builds again (after sources were added or moved) and places
// the agents on the new mesh. A build takes the scene's baked surface when
// that was baked from the same sources and settings (nav_bake.h), and runs
// Recast otherwise.
//
// Each LateUpdate (after the frame's updates, so destinations set in Update
// count the same frame) the crowd steps by the frame's scaled time and every
// agent's object follows its crowd agent. At game speed 0 nothing steps.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/nav/nav_build.h"

namespace hs {

class NavMeshAgent;
class World;

class NavSurface : public Component {
    HS_COMPONENT(NavSurface)
public:
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float maxClimb = 0.4f;
    float maxSlope = 45;
    float cellSize = 0.25f;
    float cellHeight = 0.1f;
    int32_t maxAgents = 128;

    void Start() override;
    void LateUpdate() override;

    void Build();
    // Builds on the first call; true when there is a mesh to walk on.
    bool EnsureBuilt();
    int polygonCount() const { return polygons_; }

    // What a build takes: the triangles of every source as they are now, and the settings.
    NavGeometry Geometry(size_t* sourceCount = nullptr) const;
    NavBuildSettings Settings() const;

    // Builds from the sources as they are now with Recast and saves the
    // result as the current scene's baked surface; false with `error` set.
    bool Bake(std::string& error) const;
    // True when the scene's baked surface was baked from these sources and settings.
    bool BakeIsCurrent() const;

    // The corners of the shortest path between two points, each first moved
    // to the nearest point of the surface; false when either is not near it.
    // A path towards a point that cannot be reached ends at the nearest
    // reachable point.
    bool FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;

    // The active surface of the scene, or nullptr.
    static NavSurface* Find(const World& world);

    // For NavMeshAgent: joining and leaving the crowd.
    int AddAgent(NavMeshAgent& agent, const Vec3& position, const dtCrowdAgentParams& params);
    void RemoveAgent(NavMeshAgent& agent, int index);
    // A crowd agent again, at `position`; its new index. The agent stays in
    // the list being stepped, so this may run during a step.
    int PlaceAgent(int index, const Vec3& position, const dtCrowdAgentParams& params);
    dtCrowd& crowd() { return *crowd_; }
    dtNavMeshQuery& query() { return *query_; }

private:
    NavBuildResult LoadBaked(const NavGeometry& geometry) const;

    NavMeshPtr mesh_;
    NavQueryPtr query_;
    CrowdPtr crowd_;
    std::vector<Ref<NavMeshAgent>> agents_;  // those in the crowd
    int polygons_ = 0;
    bool buildTried_ = false;
};

}  // namespace hs
