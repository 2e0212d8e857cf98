#pragma once
// Building a Detour navigation mesh from triangles with Recast, in square
// tiles (Recast's tiled pipeline with watershed regions): the cost of a
// tile stays bounded however open the level is, and a level of any size
// fits the mesh's limits.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/nav/nav_geometry.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
struct dtCrowdAgentParams;

namespace hs {

// Raise when BuildNavMesh makes different tiles from the same triangles and
// settings: baked surfaces keyed with the old version are then made again.
constexpr uint32_t kNavBuildVersion = 1;

struct NavBuildSettings {
    float agentRadius = 0.5f;  // the free space kept around walls, metres
    float agentHeight = 2;     // the clearance needed under anything overhead
    float maxClimb = 0.4f;     // the highest step walked up
    float maxSlope = 45;       // degrees
    float cellSize = 0.25f;    // horizontal voxel size
    float cellHeight = 0.1f;   // vertical voxel size
    int tileCells = 128;       // cells along a tile's side
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* m) const;
    void operator()(dtNavMeshQuery* q) const;
    void operator()(dtCrowd* c) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;
using NavQueryPtr = std::unique_ptr<dtNavMeshQuery, NavMeshDeleter>;
using CrowdPtr = std::unique_ptr<dtCrowd, NavMeshDeleter>;

struct NavBuildResult {
    NavMeshPtr mesh;  // null when nothing could be built
    int polygons = 0;
    int tiles = 0;  // that hold polygons
};

// The mesh Recast makes from `geometry`; no mesh, with `error` set, when the
// geometry has no walkable area or a step fails.
NavBuildResult BuildNavMesh(const NavGeometry& geometry, const NavBuildSettings& settings,
                            std::string& error);

}  // namespace hs
