#pragma once
// What the physics world keeps about each Bullet collision object: the scene
// object it follows and names in events, and who answers for it.
#include <cstdint>

#include "platform/core/handle.h"
#include "platform/core/math.h"

class btCollisionObject;

namespace hs {

class Engine;
class Object;
class PhysicsWorld;
struct PhysicsMember;
class Rigidbody;

enum class MemberKind : uint8_t {
    kStatic,     // a collider without a body: level geometry, moved only by code
    kTrigger,    // a trigger collider: reports overlaps, never collides
    kBody,       // a Rigidbody, its colliders making one shape
    kCharacter,  // a CharacterController's capsule: moved by Move, enters triggers
};

// Broadphase groups. Triggers pair with nothing in the broadphase; their
// overlaps come from tree queries after the step, so the narrow phase never
// builds contact points for them.
namespace group {
constexpr int kDynamic = 1;
constexpr int kFixed = 2;  // static colliders and kinematic bodies
constexpr int kTrigger = 16;
constexpr int kCharacter = 32;
}  // namespace group

// A component that owns collision objects (a collider, a Rigidbody, a
// character mover). It asks the world to sync it when its state changes; the
// world calls SyncPhysics at once, or after the event dispatch when asked
// from a handler.
class PhysicsParticipant {
public:
    virtual void SyncPhysics() = 0;
    // Asked before every step: whether fields its shape is made from have
    // changed since it was built (SyncPhysics then rebuilds it).
    virtual bool reshapeWanted() const = 0;
    // Between its OnEnable and its OnDisable: events of a step that name a
    // participant switched off by an earlier handler of that step are dropped.
    bool physicsOn() const { return on_; }

protected:
    ~PhysicsParticipant() = default;
    // The participant's OnEnable and OnDisable: switched on, it joins its
    // engine's physics world; either way it asks to be synced.
    void SwitchPhysics(Engine& engine, bool on);
    // For the participant's destructor: takes `m` out of the world it is in.
    void LeaveWorld(PhysicsMember& m);

    Ref<PhysicsWorld> world_;  // the world it joined, once switched on
    bool on_ = false;

private:
    friend class PhysicsWorld;
    bool syncQueued_ = false;
};

struct PhysicsMember {
    MemberKind kind = MemberKind::kStatic;
    btCollisionObject* collision = nullptr;  // owned by `owner`
    PhysicsParticipant* owner = nullptr;
    Object* object = nullptr;  // followed, and named in events
    Vec3 offset{0, 0, 0};      // of the collision object from `object`, in the object's axes
    // The Rigidbody this member moves with (its own for kBody), 0 for none.
    // Members of one body never pair; a pair needs at least one member that moves.
    uint64_t bodyKey = 0;
    Rigidbody* body = nullptr;  // kBody only
    bool dynamic = false;       // a body moved by the simulation (not kinematic)

    // Kept by the world.
    uint32_t id =
        0;  // fresh each time it is added: orders events, and a re-added member pairs anew
    uint32_t index = UINT32_MAX;      // in the world's member list
    Vec3 syncedPosition{0, 0, 0};     // the object's transform last written to or read from Bullet,
    Quat syncedRotation{1, 0, 0, 0};  // to notice moves made by game code
    uint32_t syncedMoves = UINT32_MAX;  // the object's move count when last compared with them

    bool inWorld() const { return index != UINT32_MAX; }
    bool moves() const { return bodyKey != 0 || kind == MemberKind::kCharacter; }
};

}  // namespace hs
