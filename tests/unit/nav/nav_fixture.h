#pragma once
// A small walking ground for navigation tests: a 30 x 30 m floor whose top is
// at y = 0, a wall across the middle from x = -6 to 6 (z from -0.5 to 0.5),
// and helpers to add walkers and run frames.
#include <functional>

#include "../platform/engine_fixture.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_surface.h"
#include "platform/nav/nav_surface_source.h"

namespace hs::testing {

class NavFixture : public EngineFixture {
protected:
    Object* Source(const std::string& name, const Vec3& position, const Vec3& size, bool walkable) {
        Object* o = world().CreateObject(name);
        o->SetLocalPosition(position);
        auto* s = o->AddComponent<NavSurfaceSource>();
        s->size = size;
        s->walkable = walkable;
        return o;
    }
    void Floor() { Source("Floor", {0, -0.5f, 0}, {30, 1, 30}, true); }
    Object* Wall() { return Source("Wall", {0, 1, 0}, {12, 2, 1}, false); }
    NavSurface* Surface() { return world().CreateObject("Navigation")->AddComponent<NavSurface>(); }
    static bool InWall(const Vec3& p) { return p.x > -6 && p.x < 6 && p.z > -0.5f && p.z < 0.5f; }

    NavMeshAgent* Walker(const std::string& name, const Vec3& at, float stoppingDistance = 0) {
        Object* o = world().CreateObject(name);
        o->SetLocalPosition(at);
        auto* a = o->AddComponent<NavMeshAgent>();
        a->stoppingDistance = stoppingDistance;
        return a;
    }

    // Runs frames until `done` holds, calling `each` after every frame; false
    // if it still does not hold after `limit` frames.
    bool RunUntil(
        const std::function<bool()>& done, int limit = 60 * 30,
        const std::function<void()>& each = [] {}) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine().Frame(1.0 / 60);
            each();
        }
        return done();
    }
};

}  // namespace hs::testing
