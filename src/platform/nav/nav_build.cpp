#include "platform/nav/nav_build.h"

#include <DetourAlloc.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace hs {

void NavMeshDeleter::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
void NavMeshDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
void NavMeshDeleter::operator()(dtCrowd* c) const { dtFreeCrowd(c); }

namespace {

struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RecastDeleter>;

// Recast's defaults for a humanoid agent, in cells where Recast wants cells;
// the bounds are the whole geometry's (each tile narrows them).
rcConfig ConfigFor(const NavBuildSettings& s, const Vec3& min, const Vec3& max) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(s.maxClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = 6 * cfg.cs;
    cfg.detailSampleMaxError = 1 * cfg.ch;
    cfg.tileSize = s.tileCells;
    cfg.borderSize =
        cfg.walkableRadius + 3;  // so that tiles meet where their neighbours see the same walls
    cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
    rcVcopy(cfg.bmin, &min.x);
    rcVcopy(cfg.bmax, &max.x);
    // Recast puts a surface at the top of the cell it reaches into, so one
    // lying exactly on a cell boundary can come out a whole cell high. Lay
    // the cells so that heights which are multiples of the cell height fall
    // just inside a cell's top: floors at such heights come out within a
    // millimetre, others at most one cell high.
    cfg.bmin[1] = std::floor(min.y / cfg.ch) * cfg.ch - 0.99f * cfg.ch;
    return cfg;
}

struct Tile {
    unsigned char* data = nullptr;
    int size = 0;
    int polygons = 0;
};

// One tile: `cfg` holds the whole level's bounds, narrowed here to tile
// (tx, ty) and its border. An empty tile is no error.
Tile BuildTile(rcContext& ctx, const NavGeometry& geo, const std::vector<unsigned char>& areas,
               rcConfig cfg, int tx, int ty, std::string& error) {
    const float tileSide = float(cfg.tileSize) * cfg.cs, border = float(cfg.borderSize) * cfg.cs;
    const float x0 = cfg.bmin[0], z0 = cfg.bmin[2];
    cfg.bmin[0] = x0 + float(tx) * tileSide - border;
    cfg.bmin[2] = z0 + float(ty) * tileSide - border;
    cfg.bmax[0] = x0 + float(tx + 1) * tileSide + border;
    cfg.bmax[2] = z0 + float(ty + 1) * tileSide + border;

    RcPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        error = "out of memory for the height field";
        return {};
    }
    // Triangles outside the tile are skipped by the rasteriser's bounds test.
    if (!rcRasterizeTriangles(&ctx, geo.verts.data(), geo.vertexCount(), geo.tris.data(),
                              areas.data(), geo.triangleCount(), *solid, cfg.walkableClimb)) {
        error = "rasterising the geometry failed";
        return {};
    }
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "building the compact height field failed";
        return {};
    }
    solid.reset();
    if (chf->spanCount == 0) return {};
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "building the walkable regions failed";
        return {};
    }
    RcPtr<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        error = "tracing the region contours failed";
        return {};
    }
    if (cset->nconts == 0) return {};
    RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        error = "building the polygon mesh failed";
        return {};
    }
    RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                         cfg.detailSampleMaxError, *dmesh)) {
        error = "building the detail mesh failed";
        return {};
    }
    if (pmesh->npolys == 0) return {};
    // One filter flag for every walkable polygon: agents walk on them all.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.walkableHeight = float(cfg.walkableHeight) * cfg.ch;
    params.walkableRadius = float(cfg.walkableRadius) * cfg.cs;
    params.walkableClimb = float(cfg.walkableClimb) * cfg.ch;
    params.tileX = tx;
    params.tileY = ty;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    Tile tile;
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) {
        error = "creating a Detour tile failed";
        return {};
    }
    tile.polygons = pmesh->npolys;
    return tile;
}

unsigned Log2Ceil(unsigned v) {
    unsigned bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

}  // namespace

NavBuildResult BuildNavMesh(const NavGeometry& geo, const NavBuildSettings& settings,
                            std::string& error) {
    Vec3 min, max;
    if (!geo.Bounds(min, max)) {
        error = "no geometry to build from";
        return {};
    }
    rcConfig cfg = ConfigFor(settings, min, max);
    rcContext ctx(false);

    // Walkable triangles take the walkable area where they are flat enough;
    // obstacles keep the null area, so the spans they cover are never stood on.
    const int nt = geo.triangleCount();
    std::vector<unsigned char> areas(nt, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geo.verts.data(), geo.vertexCount(),
                            geo.tris.data(), nt, areas.data());
    for (int i = 0; i < nt; ++i)
        if (!geo.walkable[i]) areas[i] = RC_NULL_AREA;

    const float tileSide = float(cfg.tileSize) * cfg.cs;
    const int tilesX = std::max(1, int(std::ceil((max.x - min.x) / tileSide)));
    const int tilesZ = std::max(1, int(std::ceil((max.z - min.z) / tileSide)));
    // Detour's polygon references share 22 bits between tile and polygon.
    const unsigned tileBits = Log2Ceil(unsigned(tilesX * tilesZ));
    if (tileBits > 14) {
        error = "the level is too large for one navigation mesh; use larger cells or tiles";
        return {};
    }
    dtNavMeshParams meshParams{};
    rcVcopy(meshParams.orig, cfg.bmin);
    meshParams.tileWidth = meshParams.tileHeight = tileSide;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (22 - tileBits);
    NavBuildResult result;
    result.mesh.reset(dtAllocNavMesh());
    if (!result.mesh || dtStatusFailed(result.mesh->init(&meshParams))) {
        error = "out of memory for the navigation mesh";
        return {};
    }
    for (int ty = 0; ty < tilesZ; ++ty)
        for (int tx = 0; tx < tilesX; ++tx) {
            Tile tile = BuildTile(ctx, geo, areas, cfg, tx, ty, error);
            if (!error.empty()) return {};
            if (!tile.data) continue;
            if (dtStatusFailed(
                    result.mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(tile.data);  // not taken over when refused
                error = "Detour refused a tile";
                return {};
            }
            result.polygons += tile.polygons;
            ++result.tiles;
        }
    if (result.polygons == 0) {
        error = "no walkable area";
        return {};
    }
    return result;
}

}  // namespace hs
