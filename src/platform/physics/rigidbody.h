#pragma once
// A physics body on an object, moved by the simulation or, when kinematic,
// only by game code moving its object. Its shape is made of the colliders on
// its object and on its children (down to another Rigidbody); with none it
// falls but touches nothing. Fields are read at every step, so code and
// scripts may change any of them at any time.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/physics/physics_member.h"

class btCollisionShape;
class btCompoundShape;
class btEmptyShape;
class btRigidBody;

namespace hs {

class Collider;
class PhysicsWorld;

// How AddForce and AddTorque act: a force (N) or an acceleration (m/s²) acts
// through the next step; an impulse (N s) or a velocity change (m/s) lands
// at once, at that step.
enum class ForceMode { kForce, kAcceleration, kImpulse, kVelocityChange };

class Rigidbody : public Component, public PhysicsParticipant {
    HS_COMPONENT(Rigidbody)
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;  // kg
    // Slows the body each step: the velocity is multiplied by
    // 1 / (1 + drag × 0.02), the turning speed likewise by angularDrag.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Moved only by its object's transform: pushes dynamic bodies, is pushed
    // by nothing, and forces do nothing to it.
    bool isKinematic = false;
    // m/s, in world axes: as of the last step, or as code set it since.
    Vec3 velocity{0, 0, 0};

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::kForce);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::kForce);
    Vec3 angularVelocity() const;  // radians per second

    void OnEnable() override;
    void OnDisable() override;

    // For the physics world, the colliders and the car controller.
    btRigidBody* bullet() const { return body_.get(); }
    bool inWorld() const { return member_.inWorld(); }
    // A collider joined or left its shape.
    void ShapeChanged();
    void BeforeStep(float dt);
    void AfterStep();
    void SyncPhysics() override;
    bool reshapeWanted() const override;

private:
    void RebuildShape();
    Vec3 InertiaTimes(const Vec3& angularAcceleration) const;
    // Gives Bullet the mass and the kinematic flag (out of the world).
    void Configure();
    void SyncSubtreeColliders();

    PhysicsMember member_;
    std::unique_ptr<btEmptyShape> empty_;  // the shape of a body without colliders
    std::unique_ptr<btCompoundShape> compound_;
    struct Part {
        Ref<Collider> collider;
        std::unique_ptr<btCollisionShape> shape;
    };
    std::vector<Part> parts_;
    std::unique_ptr<btRigidBody> body_;
    // Pushes waiting for the next step.
    Vec3 force_{0, 0, 0}, impulse_{0, 0, 0}, torque_{0, 0, 0}, torqueImpulse_{0, 0, 0};
    // What Bullet was last given or gave back, to notice changes by code.
    Vec3 syncedVelocity_{0, 0, 0};
    float appliedMass_ = 0;
    bool appliedKinematic_ = false;
};

}  // namespace hs
