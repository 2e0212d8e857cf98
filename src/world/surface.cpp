/*
 * Finds the ground kind under a point by testing it against each enabled surface's box and keeping
 * the highest matching top.
 */
#include "world/surface.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"

HS_REGISTER(Surface, hs::Component) {
    c.field("kind", &Surface::kind);
    c.field("size", &Surface::size);
}

namespace {

// Multiplies the local scales up the parent chain: 2 under a parent of 3 gives 6, so a size of 1
// has a half extent of 3.
hs::Vec3 WorldScale(const hs::Object& o) {
    hs::Vec3 s = o.localScale();
    for (const hs::Object* p = o.parent(); p; p = p->parent()) s *= p->localScale();
    return s;
}

}  // namespace

std::string_view Surface::Under(const hs::World& world, hs::Vec3 at) {
    const Surface* best = nullptr;
    float bestTop = -1e9f;
    for (hs::Component* c : world.FindAll(StaticClass(), false)) {
        auto* s = static_cast<Surface*>(c);
        if (!s->enabled()) continue;
        const hs::Object& o = s->object();
        const hs::Vec3 half = WorldScale(o) * s->size * 0.5f;
        // Into the surface's own axes (turned about y at most).
        const hs::Vec3 local = glm::inverse(o.rotation()) * (at - o.position());
        const float top = o.position().y + half.y;
        if (std::abs(local.x) > half.x || std::abs(local.z) > half.z) continue;
        // With feet at 0.6, a top at 0.2 matches and one at 0 does not; on equal tops the first
        // found stays.
        if (std::abs(at.y - top) > 0.5f || top <= bestTop) continue;
        best = s;
        bestTop = top;
    }
    // The view points into that surface's own string, so it must not outlive the surface or a
    // change of its kind.
    return best ? std::string_view(best->kind) : kGrass;
}
