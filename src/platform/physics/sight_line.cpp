#include "platform/physics/sight_line.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_member.h"
#include "platform/physics/physics_world.h"

namespace hs {

namespace {

// The first fixed geometry along the sweep.
struct FixedGeometryOnly : btCollisionWorld::ClosestConvexResultCallback {
    FixedGeometryOnly(const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to) {}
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
    return float(sweep.m_closestHitFraction) * whole;
}

Vec3 SightKeeper::Place(Engine& engine, const Vec3& target, const Vec3& wanted, float dt) {
    const Vec3 away = wanted - target;
    const float whole = glm::length(away);
    if (whole < 1e-4f) return wanted;
    const float clear = ClearDistance(engine, target, wanted, kRadius);
    if (distance_ < 0 || clear < distance_)
        distance_ = clear;
    else
        distance_ = std::min(clear, distance_ + kEaseOut * dt);
    return target + away * (distance_ / whole);
}

}  // namespace hs
