#pragma once
// The character mover: an upright capsule moved by Move(displacement) with
// sweep tests through the physics world, sliding along walls and up walkable
// slopes and steps. Gravity is the caller's: game code adds its fall to the
// displacement (SimpleMove does it for the caller). The capsule is also a
// member of the world: it enters trigger volumes (they see the mover's
// object) and dynamic bodies bounce off it; it pushes nothing by itself.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/physics/physics_member.h"
#include "platform/physics/world_scale.h"

class btCollisionObject;
class btConvexShape;

namespace hs {

class PhysicsWorld;

// Where the last Move touched something (the values can be combined).
enum CollisionFlags : int32_t {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

class CharacterController : public Component, public PhysicsParticipant {
    HS_COMPONENT(CharacterController)
public:
    CharacterController();
    ~CharacterController() override;

    float radius = 0.5f;
    float height = 2;         // end to end
    Vec3 center{0, 1, 0};     // of the capsule, in the object's axes
    float slopeLimit = 45;    // degrees: steeper ground is a wall
    float stepOffset = 0.3f;  // a ledge up to this high is climbed
    float skinWidth = 0.08f;  // the gap kept from what it touches

    // Set by each Move (fields, so that scripts can read them).
    bool isGrounded = false;  // the last Move touched ground below
    int32_t collisionFlags = kCollidedNone;
    Vec3 velocity{0, 0, 0};  // of the last Move, m/s

    // Moves by `motion` (metres, world axes), as far as nothing blocks it.
    // Returns where it touched. Does nothing while the mover is switched off.
    int32_t Move(const Vec3& motion);
    // Moves at `speed` (m/s; its vertical part is ignored) for this frame's
    // time, falling under gravity; returns whether it stands on the ground.
    bool SimpleMove(const Vec3& speed);

    void OnEnable() override;
    void OnDisable() override;
    void SyncPhysics() override;
    bool reshapeWanted() const override;

private:
    struct Hit;
    struct Slid;
    void BuildCapsule();
    bool Sweep(const Vec3& from, const Vec3& dir, float distance, Hit& hit) const;
    // Moves the capsule's centre along `motion` (straight up or down, or
    // level), sliding on what it meets. Level, it walks up walkable ground
    // that it touches no higher than `climbTo`, and slides along the rest.
    Slid Slide(const Vec3& centre, const Vec3& motion, float climbTo, int32_t& flags) const;
    // Over a ledge no higher than the step offset, when a level move was blocked.
    bool StepOver(const Vec3& start, const Vec3& across, float feet, const Vec3& blockedAt,
                  Vec3& centre, int32_t& flags) const;
    bool Walkable(const Vec3& normal) const;

    PhysicsMember member_;
    std::unique_ptr<btConvexShape> shape_;
    std::unique_ptr<btCollisionObject> collision_;
    float halfHeight_ = 1;  // of the capsule as built
    Vec3 builtFrom_[3];     // (radius, height), centre and scale, to notice changes
    WatchedScale scale_;
    float fallSpeed_ = 0;  // SimpleMove's, m/s downwards negative
};

}  // namespace hs
