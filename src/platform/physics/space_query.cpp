/*
 * Answers two questions with Bullet queries that share one filter: a downward ray finds the
 * ground, and a temporary capsule tests for room. Neither adds anything to the world.
 */
#include "platform/physics/space_query.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_member.h"
#include "platform/physics/physics_world.h"

namespace hs {

namespace {

// Solid things only: triggers have no mask, so a query in the dynamic group
// never pairs with them.
constexpr int kQueryGroup = group::kDynamic;
constexpr int kSolid = group::kDynamic | group::kFixed | group::kCharacter;

struct AnyPenetration : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Only a negative distance is overlap; surfaces that just touch, as feet on the ground do,
        // leave the capsule fitting.
        if (cp.getDistance() < 0) hit = true;
        return 0;
    }
};

}  // namespace

std::optional<float> GroundBelow(PhysicsWorld& physics, const Vec3& from, float depth) {
    btVector3 a = ToBt(from), b = ToBt(from - Vec3(0, depth, 0));
    btCollisionWorld::ClosestRayResultCallback ray(a, b);
    ray.m_collisionFilterGroup = kQueryGroup;
    ray.m_collisionFilterMask = kSolid;
    physics.bullet().rayTest(a, b, ray);
    if (!ray.hasHit()) return std::nullopt;
    return float(ray.m_hitPointWorld.y());
}

bool CapsuleFits(PhysicsWorld& physics, const Vec3& feet, float radius, float height) {
    // Bullet wants the length between the caps: height 1.8 and radius 0.3 give 1.2. A height below
    // the diameter gives a plain sphere.
    float cylinder = std::max(height - 2 * radius, 0.0f);
    btCapsuleShape shape(radius, cylinder);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    // The shape's origin is its middle, so it is lifted half its height above the feet.
    probe.setWorldTransform(ToBt(feet + Vec3(0, height / 2, 0), Quat(1, 0, 0, 0)));
    AnyPenetration result;
    result.m_collisionFilterGroup = kQueryGroup;
    result.m_collisionFilterMask = kSolid;
    physics.bullet().contactTest(&probe, result);
    return !result.hit;
}

}  // namespace hs
