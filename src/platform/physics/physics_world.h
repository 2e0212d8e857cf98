#pragma once
// The physics world of an engine: one Bullet world that the bodies, colliders
// and character movers of the running scene (and of objects kept across
// scenes) belong to while they are active and enabled. It is a fixed-step
// system; each fixed step of the frame runs FixedUpdate (the engine), then
// FixedStep here:
//   1. what game code changed goes into Bullet: colliders' fields, moved
//      objects, and each body's fields, forces and drag;
//   2. step hooks (vehicles push their chassis from their wheels);
//   3. one Bullet step of 0.02 s;
//   4. dynamic bodies move their objects;
//   5. trigger overlaps and contacts are found and compared with the last
//      step's, and sent to both objects: trigger exits, enters and stays,
//      then contact enters. While they are sent the world is locked: what a
//      handler switches on or off joins or leaves after the last handler,
//      and a member switched off gets no further events of that step.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/physics/pair_tracker.h"
#include "platform/physics/physics_member.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace hs {

class PhysicsWorld final : public FixedStepSystem, public Tracked {
public:
    // One per engine, as its service: engine.service<PhysicsWorld>().
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    Engine& engine() const { return engine_; }
    btDiscreteDynamicsWorld& bullet() { return *dynamics_; }
    Vec3 gravity() const { return gravity_; }
    void SetGravity(const Vec3& g) { gravity_ = g; }

    void FixedStep(double dt) override;
    uint64_t steps() const { return steps_; }
    size_t memberCount() const { return members_.size(); }
    size_t triggerPairCount() const { return triggers_.size(); }

    // For participants. RequestSync runs SyncPhysics now, or after the
    // dispatch when called from a handler. Add and Remove change membership
    // and are called from SyncPhysics only.
    void RequestSync(PhysicsParticipant& p);
    void Add(PhysicsMember& m);
    void Remove(PhysicsMember& m);
    // Out of Bullet and back (a new shape or group) without changing membership.
    void Unlink(PhysicsMember& m);
    void Link(PhysicsMember& m);
    // Puts the member where its object is, if game code moved the object.
    void PushTransform(PhysicsMember& m);
    // Puts the member at an object transform and remembers it as synced.
    void Place(PhysicsMember& m, const Vec3& position, const Quat& rotation);

    // Work run in every step just before Bullet's, after the bodies have
    // taken what game code changed.
    class StepHook {
    public:
        virtual void BeforeStep(float dt) = 0;

    protected:
        ~StepHook() = default;
    };
    void AddStepHook(StepHook* hook) { hooks_.push_back(hook); }
    void RemoveStepHook(StepHook* hook);

private:
    void FindTriggerPairs();
    void FindContacts();
    void Dispatch();

    Engine& engine_;
    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    Vec3 gravity_{0, -9.81f, 0};

    std::vector<PhysicsMember*> members_;
    std::vector<StepHook*> hooks_;
    uint32_t nextId_ = 0;
    uint64_t steps_ = 0;

    PairTracker triggers_, contacts_;
    // Scratch lists of one dispatch, kept to spare the allocations.
    std::vector<PhysicsPair*> exits_, enters_, stays_, touches_, unused_;
    bool locked_ = false;
    std::vector<PhysicsParticipant*> pending_;
    std::vector<PhysicsParticipant*> reshape_;
};

}  // namespace hs
