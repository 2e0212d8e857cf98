// Checks of the level scene's world as the files lay it out (the real
// Day_Scene with every include): one navigation surface that joins every
// walkable place to the house's front door, roads that each lie on a loop and
// are clear of anything solid, and start positions that stand on the surface
// with nothing solid around them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/nav/nav_surface.h"
#include "platform/nav/nav_surface_source.h"
#include "platform/physics/shape_colliders.h"

namespace hs::testing {
namespace {

using glm::vec2;

// A box in the world: its centre, its axes and its half sizes along them.
struct WorldBox {
    Vec3 centre;
    Quat rotation;
    Vec3 half;
    std::string owner;

    // Distance from `p` to the box (0 inside).
    float DistanceTo(const Vec3& p) const {
        Vec3 local = glm::inverse(rotation) * (p - centre);
        Vec3 outside = glm::max(glm::abs(local) - half, Vec3(0));
        return glm::length(outside);
    }
    // The box's corners' extent across the ground.
    void Bounds(vec2& lo, vec2& hi, float& bottom, float& top) const {
        lo = vec2(1e9f), hi = vec2(-1e9f), bottom = 1e9f, top = -1e9f;
        for (int i = 0; i < 8; ++i) {
            Vec3 c =
                centre + rotation * (half * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
            lo = glm::min(lo, vec2(c.x, c.z));
            hi = glm::max(hi, vec2(c.x, c.z));
            bottom = std::min(bottom, c.y);
            top = std::max(top, c.y);
        }
    }
};

WorldBox BoxOf(const Object& o, const Vec3& size, const Vec3& center) {
    Vec3 scale = WorldScale(o);
    return {o.position() + o.rotation() * (center * scale), o.rotation(),
            glm::abs(size * scale) / 2.0f, o.Path()};
}

// Whether `o` is the object at `path` or lies under it.
bool Under(const Object& o, const std::string& path) {
    std::string at = o.Path();
    return at == path || at.starts_with(path + "/");
}

// The name of the root object `o` lies under.
const std::string& RootName(const Object& o) {
    const Object* root = &o;
    while (root->parent()) root = root->parent();
    return root->name;
}

class WorldLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Log::Get().SetEcho(false);
        engine_ = new Engine(EngineConfig{HEARTHSIDE_ASSETS_DIR, {}});
        ASSERT_TRUE(engine_->LoadSceneNow("Day_Scene"));
        engine_->Frame(1.0 / 60);  // the surface builds at its Start
        Log::Get().SetEcho(true);
    }
    static void TearDownTestSuite() {
        delete engine_;
        engine_ = nullptr;
    }
    static World& world() { return engine_->world(); }
    static Object& At(const std::string& path) {
        Object* o = world().FindByPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    static NavSurface& Surface() {
        NavSurface* s = NavSurface::Find(world());
        if (!s || !s->EnsureBuilt()) throw std::runtime_error("no navigation surface");
        return *s;
    }

    // The polygon nearest `p` within `half` (x, y, z), or 0.
    static dtPolyRef PolyNear(const Vec3& p, const Vec3& half, Vec3* onMesh = nullptr) {
        dtQueryFilter filter;
        dtPolyRef ref = 0;
        Vec3 nearest;
        Surface().query().findNearestPoly(&p.x, &half.x, &filter, &ref, &nearest.x);
        if (onMesh) *onMesh = nearest;
        return ref;
    }
    // Every polygon joined to `start` by the mesh's links.
    static std::set<dtPolyRef> Reachable(dtPolyRef start) {
        const dtNavMesh& mesh = *Surface().query().getAttachedNavMesh();
        std::set<dtPolyRef> seen{start};
        std::vector<dtPolyRef> open{start};
        while (!open.empty()) {
            dtPolyRef ref = open.back();
            open.pop_back();
            const dtMeshTile* tile = nullptr;
            const dtPoly* poly = nullptr;
            mesh.getTileAndPolyByRefUnsafe(ref, &tile, &poly);
            for (unsigned i = poly->firstLink; i != DT_NULL_LINK; i = tile->links[i].next)
                if (dtPolyRef next = tile->links[i].ref; next && seen.insert(next).second)
                    open.push_back(next);
        }
        return seen;
    }
    static std::vector<WorldBox> SolidBoxes(const std::function<bool(const Object&)>& keep) {
        std::vector<WorldBox> boxes;
        for (Component* c : world().FindAll(Collider::StaticClass(), true)) {
            auto* collider = static_cast<Collider*>(c);
            const Object& o = collider->object();
            if (collider->isTrigger || !keep(o)) continue;
            if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
                boxes.push_back(BoxOf(o, box->size, box->center));
            } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider)) {
                Vec3 size(2 * capsule->radius);
                size[capsule->direction] = capsule->height;
                boxes.push_back(BoxOf(o, size, capsule->center));
            } else if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) {
                boxes.push_back(BoxOf(o, Vec3(2 * sphere->radius), sphere->center));
            }
        }
        return boxes;
    }

    static Engine* engine_;
};
Engine* WorldLayoutTest::engine_ = nullptr;

constexpr const char* kFrontDoor = "/World/House/FrontDoorStep";

TEST_F(WorldLayoutTest, EveryWalkablePlaceIsReachableFromTheHouseDoor) {
    dtPolyRef door = PolyNear(At(kFrontDoor).position(), {0.5f, 1, 0.5f});
    ASSERT_NE(door, 0u) << "the front door step is on the navigation surface";
    std::set<dtPolyRef> reached = Reachable(door);

    // Every walkable source has surface on it, and that surface is reached.
    for (Component* c : world().FindAll(NavSurfaceSource::StaticClass(), true)) {
        auto* source = static_cast<NavSurfaceSource*>(c);
        if (!source->walkable) continue;
        WorldBox box = BoxOf(source->object(), source->size, source->center);
        Vec3 top = box.centre + box.rotation * Vec3(0, box.half.y, 0);
        dtPolyRef ref = PolyNear(top, {box.half.x, 0.3f, box.half.z});
        EXPECT_NE(ref, 0u) << box.owner << ": no navigation surface on this floor";
        if (ref) {
            EXPECT_TRUE(reached.count(ref))
                << box.owner << ": cannot be reached from the front door";
        }
    }

    // And no walkable island is left anywhere: the mesh is one piece. The
    // surface builder sees a tall obstacle as a shell, so the ground inside a
    // building's box comes out walkable; nobody can get in there, so those
    // pockets are not places of the world.
    std::vector<WorldBox> solid;
    for (Component* c : world().FindAll(NavSurfaceSource::StaticClass(), true)) {
        auto* source = static_cast<NavSurfaceSource*>(c);
        if (!source->walkable)
            solid.push_back(BoxOf(source->object(), source->size, source->center));
    }
    auto insideSolid = [&](const Vec3& p) {
        return std::any_of(solid.begin(), solid.end(), [&](const WorldBox& b) {
            return b.DistanceTo(p + Vec3(0, 0.05f, 0)) == 0;
        });
    };
    const dtNavMesh& mesh = *Surface().query().getAttachedNavMesh();
    std::vector<std::string> islands;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int i = 0; i < tile->header->polyCount; ++i) {
            if (reached.count(base | dtPolyRef(i))) continue;
            const dtPoly& poly = tile->polys[i];
            Vec3 centre(0);
            for (int v = 0; v < poly.vertCount; ++v)
                centre += glm::make_vec3(&tile->verts[3 * poly.verts[v]]);
            centre /= float(poly.vertCount);
            if (!insideSolid(centre))
                islands.push_back(
                    fmt::format("({:.1f}, {:.2f}, {:.1f})", centre.x, centre.y, centre.z));
        }
    }
    EXPECT_THAT(islands, ::testing::IsEmpty()) << "walkable polygons cut off from the front door";
}

// A stretch of a road's centre line between two junctions.
struct RoadPiece {
    int from, to;
    std::string road;
};

TEST_F(WorldLayoutTest, EveryRoadLiesOnALoopAndIsClearToDrive) {
    struct Line {
        vec2 a, b;
        WorldBox box;
    };
    std::vector<Line> lines;
    world().ForEachObject([&](Object& o) {
        auto* source = o.GetComponent<NavSurfaceSource>();
        if (o.tag() != "Road" || !source) return;
        WorldBox box = BoxOf(o, source->size, source->center);
        Vec3 along = box.half.x >= box.half.z ? box.rotation * Vec3(box.half.x, 0, 0)
                                              : box.rotation * Vec3(0, 0, box.half.z);
        vec2 c(box.centre.x, box.centre.z), d(along.x, along.z);
        lines.push_back({c - d, c + d, box});
    });
    ASSERT_GE(lines.size(), 3u) << "roads tagged Road";

    // Cut each centre line where others cross it; a piece between two
    // junctions is a stretch to drive; a stub past the last one is not.
    std::vector<vec2> nodes;
    auto node = [&](vec2 p) {
        for (size_t i = 0; i < nodes.size(); ++i)
            if (glm::distance(nodes[i], p) < 0.5f) return int(i);
        nodes.push_back(p);
        return int(nodes.size() - 1);
    };
    std::vector<RoadPiece> pieces;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::pair<float, int>> cuts;
        for (size_t j = 0; j < lines.size(); ++j) {
            if (i == j) continue;
            vec2 d1 = lines[i].b - lines[i].a, d2 = lines[j].b - lines[j].a,
                 w = lines[j].a - lines[i].a;
            float den = d1.x * d2.y - d1.y * d2.x;
            if (std::abs(den) < 1e-6f) continue;
            float t = (w.x * d2.y - w.y * d2.x) / den, u = (w.x * d1.y - w.y * d1.x) / den;
            if (t >= 0 && t <= 1 && u >= 0 && u <= 1)
                cuts.push_back({t, node(lines[i].a + d1 * t)});
        }
        std::sort(cuts.begin(), cuts.end());
        EXPECT_GE(cuts.size(), 2u)
            << lines[i].box.owner << " meets fewer than two other roads: a dead end";
        for (size_t k = 0; k + 1 < cuts.size(); ++k)
            pieces.push_back({cuts[k].second, cuts[k + 1].second, lines[i].box.owner});
    }

    // A piece is on a loop when its ends stay joined without it.
    auto joinedWithout = [&](size_t skip) {
        std::vector<int> stack{pieces[skip].from};
        std::set<int> seen{pieces[skip].from};
        while (!stack.empty()) {
            int n = stack.back();
            stack.pop_back();
            for (size_t k = 0; k < pieces.size(); ++k) {
                if (k == skip) continue;
                int other = pieces[k].from == n ? pieces[k].to
                            : pieces[k].to == n ? pieces[k].from
                                                : -1;
                if (other >= 0 && seen.insert(other).second) stack.push_back(other);
            }
        }
        return seen.count(pieces[skip].to) > 0;
    };
    for (size_t k = 0; k < pieces.size(); ++k)
        EXPECT_TRUE(joinedWithout(k))
            << pieces[k].road << " between " << nodes[size_t(pieces[k].from)].x << ", "
            << nodes[size_t(pieces[k].from)].y << " and " << nodes[size_t(pieces[k].to)].x << ", "
            << nodes[size_t(pieces[k].to)].y << " lies on no loop";

    // Nothing solid stands on a road at a car's height (the ground under
    // it, the car itself and the people walking about do not count).
    auto blocking = SolidBoxes([](const Object& o) {
        const std::string& root = RootName(o);
        return root != "Car" && root != "Players" && root != "People" && !Under(o, "/World/Ground");
    });
    for (const Line& line : lines) {
        vec2 lo, hi;
        float bottom, top;
        line.box.Bounds(lo, hi, bottom, top);
        for (const WorldBox& b : blocking) {
            vec2 blo, bhi;
            float bb, bt;
            b.Bounds(blo, bhi, bb, bt);
            bool across = blo.x < hi.x - 0.5f && bhi.x > lo.x + 0.5f && blo.y < hi.y - 0.5f &&
                          bhi.y > lo.y + 0.5f;
            EXPECT_FALSE(across && bt > 0.1f && bb < 2.0f)
                << b.owner << " stands on the road " << line.box.owner;
        }
    }
}

TEST_F(WorldLayoutTest, NoStartPositionIsInsideACollider) {
    // The player's body: 0.4 m round, 1.8 m tall, standing on the spot.
    constexpr float kRadius = 0.4f, kHeight = 1.8f;
    Object& positions = At("/Positions");
    ASSERT_EQ(positions.children().size(), 20u);
    for (size_t level = 0; level < positions.children().size(); ++level) {
        const Object& start = *positions.children()[level];
        // What stands in this level: everything but the other levels' zones and the players.
        std::string zone = fmt::format("Zone{:02d}", level);
        auto solid = SolidBoxes([&](const Object& o) {
            const std::string& root = RootName(o);
            return root != "Players" && (!root.starts_with("Zone") || root == zone);
        });
        Vec3 feet = start.position();
        for (const WorldBox& b : solid)
            for (float h = kRadius + 0.05f; h <= kHeight - kRadius; h += 0.25f)
                ASSERT_GT(b.DistanceTo(feet + Vec3(0, h, 0)), kRadius)
                    << start.Path() << " at " << feet.x << ", " << feet.z << " is inside "
                    << b.owner;
        ASSERT_NE(PolyNear(feet, {0.1f, 0.5f, 0.1f}), 0u)
            << start.Path() << " is not on the navigation surface";
    }
}

TEST_F(WorldLayoutTest, TheCarStartOfLevel19IsOnARoad) {
    Object& zone = At("/Zone19");
    ASSERT_GT(zone.children().size(), 0u);
    Vec3 mark = zone.Child(0)->position();
    bool onRoad = false;
    world().ForEachObject([&](Object& o) {
        auto* source = o.GetComponent<NavSurfaceSource>();
        if (o.tag() == "Road" && source) {
            WorldBox box = BoxOf(o, source->size, source->center);
            onRoad = onRoad || box.DistanceTo(mark + Vec3(0, box.centre.y - mark.y, 0)) == 0;
        }
    });
    EXPECT_TRUE(onRoad) << zone.Child(0)->Path() << " at " << mark.x << ", " << mark.z;
}

}  // namespace
}  // namespace hs::testing
