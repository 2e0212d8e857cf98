/*
 * Keeps a camera's view of its target clear by sweeping a sphere through the physics world. Place
 * first asks NeededRise how far to climb the arc, which tries a series of rises with
 * ClearDistance, and then measures the distance along the arc it settled on. Both results are
 * remembered between calls, so obstacles act at once while the way back is gradual.
 */
#include "platform/physics/sight_line.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_member.h"
#include "platform/physics/physics_world.h"

namespace hs {

namespace {

// The first fixed geometry along the sweep.
struct FixedGeometryOnly : btCollisionWorld::ClosestConvexResultCallback {
    FixedGeometryOnly(const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to) {}
    // Replaces Bullet's group and mask test: an object with no PhysicsMember behind it is passed
    // through, and a body counts only while it is not dynamic.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* m = o ? static_cast<const PhysicsMember*>(o->getUserPointer()) : nullptr;
        if (!m) return false;
        return m->kind == MemberKind::kStatic || (m->kind == MemberKind::kBody && !m->dynamic);
    }
};

}  // namespace

float ClearDistance(Engine& engine, const Vec3& from, const Vec3& to, float radius) {
    const float whole = glm::length(to - from);
    if (whole < 1e-4f) return whole;
    btSphereShape sphere(radius);
    const btVector3 a = ToBt(from), b = ToBt(to);
    FixedGeometryOnly sweep(a, b);
    const btQuaternion none = btQuaternion::getIdentity();
    engine.service<PhysicsWorld>().bullet().convexSweepTest(&sphere, btTransform(none, a),
                                                            btTransform(none, b), sweep);
    if (!sweep.hasHit()) return whole;
    // The hit fraction runs from 0 to 1 along the sweep: 0.25 of a 4 m path leaves 1 m clear.
    return float(sweep.m_closestHitFraction) * whole;
}

namespace {

float Elevation(const Vec3& v) { return glm::degrees(std::atan2(v.y, std::hypot(v.x, v.z))); }

// `away` turned up by `degrees` in its vertical plane, its length kept.
Vec3 Raised(const Vec3& away, float degrees) {
    // A vector with almost no level part has no heading to keep, so it comes back unchanged.
    // Otherwise (0, 0, 4) raised by 30 degrees becomes about (0, 2, 3.46), still 4 long.
    const float level = std::hypot(away.x, away.z);
    if (degrees <= 0 || level < 1e-4f) return away;
    const float to = glm::radians(Elevation(away) + degrees);
    const float length = glm::length(away);
    const float outward = std::cos(to) * length / level;
    return {away.x * outward, std::sin(to) * length, away.z * outward};
}

}  // namespace

float SightKeeper::NeededRise(Engine& engine, const Vec3& target, const Vec3& away) const {
    // Steps up the arc, finer near the top where a wall close behind leaves room;
    // the top stays short of straight down so the camera keeps a heading.
    static constexpr float kSteps[] = {0, 15, 30, 45, 60, 70, 78, 84, kHighest};
    const float top = std::max(0.0f, kHighest - Elevation(away));
    // A camera that wants to be nearer than kNear needs only its own distance clear.
    const float enough = std::min(kNear, glm::length(away));
    float best = 0, bestClear = -1;
    for (float step : kSteps) {
        const float rise = std::min(step, top);
        const float clear = ClearDistance(engine, target, target + Raised(away, rise), kRadius);
        if (clear >= enough - 1e-3f) return rise;
        // The millimetre of margin favours the lower rise when two are equally clear.
        if (clear > bestClear + 1e-3f) best = rise, bestClear = clear;
        if (rise >= top) break;
    }
    return best;
}

Vec3 SightKeeper::Place(Engine& engine, const Vec3& target, const Vec3& wanted, float dt) {
    const Vec3 wantedAway = wanted - target;
    if (glm::length(wantedAway) < 1e-4f) return wanted;
    const float needed = NeededRise(engine, target, wantedAway);
    // A negative rise_ marks a first call. Later the camera climbs at once but sinks by at most
    // 1.2 degrees in a 0.02 s step, and never below what is needed.
    if (rise_ < 0 || needed > rise_)
        rise_ = needed;
    else
        rise_ = std::max(needed, rise_ - kEaseDown * dt);
    const Vec3 away = Raised(wantedAway, rise_);
    const float whole = glm::length(away);
    // Measured afresh, since while easing down rise_ can differ from the rise that NeededRise
    // tested.
    const float clear = ClearDistance(engine, target, target + away, kRadius);
    if (distance_ < 0 || clear < distance_)
        distance_ = clear;
    else
        distance_ = std::min(clear, distance_ + kEaseOut * dt);
    return target + away * (distance_ / whole);
}

}  // namespace hs
