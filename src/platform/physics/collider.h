#pragma once
// Colliders: the shapes of the physics world. A collider under a Rigidbody
// (on its object or a child) is part of that body's shape; one with no body
// above it is static level geometry; a trigger collider never collides and
// reports the members that overlap it. Each takes part while it is enabled
// and its object is active. A change to its fields (or to its object's
// scale) made by code takes effect at the next physics step.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/physics/physics_member.h"
#include "platform/physics/world_scale.h"

class btCollisionObject;
class btCollisionShape;

namespace hs {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component, public PhysicsParticipant {
    HS_COMPONENT(Collider)
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Vec3 center{0, 0, 0};  // in the object's axes, before its scale

    // The body it is part of; none for static and trigger colliders.
    Rigidbody* attachedRigidbody() const { return partOf_.get(); }

    // A new shape at the object's scale, centred on the collider's own origin.
    std::unique_ptr<btCollisionShape> BuildShape();

    void OnEnable() override;
    void OnDisable() override;
    void SyncPhysics() override;
    bool reshapeWanted() const override;

protected:
    // What a shape is made from, beside the centre, trigger flag and scale.
    struct ShapeFields {
        Vec3 size{0, 0, 0};
        float radius = 0, height = 0;
        int32_t axis = 0;
        const void* asset = nullptr;
        bool operator==(const ShapeFields&) const = default;
    };
    virtual ShapeFields shapeFields() const = 0;
    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const = 0;
    // Triangle meshes are level geometry only: never a trigger, never part of a body.
    virtual bool solidOnly() const { return false; }

private:
    enum class Mode { kOff, kStatic, kTrigger, kPartOfBody };
    struct Built {
        ShapeFields fields;
        Vec3 center{0, 0, 0}, scale{1, 1, 1};
        bool trigger = false;
        bool operator==(const Built&) const = default;
    };
    Built Current() const;
    Mode DesiredMode(Rigidbody* body) const;
    void Leave();
    void Enter(Mode mode, Rigidbody* body);
    void Rebuild();

    Mode mode_ = Mode::kOff;
    Built built_;
    WatchedScale scale_;
    Ref<Rigidbody> partOf_;
    PhysicsMember member_;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> collision_;
};

// The nearest Rigidbody switched on at or above `o`, stopping at the first
// Rigidbody met (a body switched off holds its colliders as static ones).
Rigidbody* BodyAbove(const Object& o);
uint64_t BodyKey(const Rigidbody* body);

}  // namespace hs
