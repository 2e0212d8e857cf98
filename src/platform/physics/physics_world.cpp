#include "platform/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/rigidbody.h"

namespace hs {

namespace {

struct Filter {
    int group, mask;
};

Filter FilterOf(const PhysicsMember& m) {
    switch (m.kind) {
        case MemberKind::kTrigger:
            return {group::kTrigger, 0};
        case MemberKind::kCharacter:
            return {group::kCharacter, group::kDynamic};
        case MemberKind::kBody:
            if (m.dynamic)
                return {group::kDynamic, group::kDynamic | group::kFixed | group::kCharacter};
            return {group::kFixed, group::kDynamic};
        case MemberKind::kStatic:
            break;
    }
    return {group::kFixed, group::kDynamic};
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), config_.get());
    // Bounds are refreshed for what moves only; static members refresh
    // theirs when game code moves them.
    dynamics_->setForceUpdateAllAabbs(false);
    dynamics_->setGravity(ToBt(gravity_));
    engine.AddFixedStepSystem(this);
}

// Runs after the engine's objects have gone, as the engine's services go:
// the engine is not touched, and members still here are let go so that
// their owners leave Bullet alone.
PhysicsWorld::~PhysicsWorld() {
    for (PhysicsMember* m : members_) {
        Unlink(*m);
        m->index = UINT32_MAX;
    }
}

void PhysicsParticipant::SwitchPhysics(Engine& engine, bool on) {
    on_ = on;
    if (on) world_ = &engine.service<PhysicsWorld>();
    if (auto* w = world_.get()) w->RequestSync(*this);
}

void PhysicsParticipant::LeaveWorld(PhysicsMember& m) {
    if (auto* w = world_.get()) w->Remove(m);
}

void PhysicsWorld::RemoveStepHook(StepHook* hook) { std::erase(hooks_, hook); }

void PhysicsWorld::RequestSync(PhysicsParticipant& p) {
    if (!locked_) {
        p.SyncPhysics();
        return;
    }
    if (p.syncQueued_) return;
    p.syncQueued_ = true;
    pending_.push_back(&p);
}

void PhysicsWorld::Add(PhysicsMember& m) {
    if (m.inWorld()) return;
    m.id = ++nextId_;
    m.index = uint32_t(members_.size());
    members_.push_back(&m);
    m.collision->setUserPointer(&m);
    m.syncedMoves = UINT32_MAX;
    Place(m, m.object->position(), m.object->rotation());
    Link(m);
}

void PhysicsWorld::Remove(PhysicsMember& m) {
    if (!m.inWorld()) return;
    Unlink(m);
    PhysicsMember* last = members_.back();
    members_[m.index] = last;
    last->index = m.index;
    members_.pop_back();
    m.index = UINT32_MAX;
}

void PhysicsWorld::Link(PhysicsMember& m) {
    Filter f = FilterOf(m);
    if (auto* rb = btRigidBody::upcast(m.collision))
        dynamics_->addRigidBody(rb, f.group, f.mask);
    else
        dynamics_->addCollisionObject(m.collision, f.group, f.mask);
    // What never moves by itself sleeps, so the per-step bound refresh skips
    // it; kinematic members stay awake so that bodies they push wake.
    if (m.kind == MemberKind::kStatic || m.kind == MemberKind::kTrigger)
        m.collision->forceActivationState(ISLAND_SLEEPING);
    else if (!m.dynamic)
        m.collision->forceActivationState(DISABLE_DEACTIVATION);
    else
        m.collision->forceActivationState(ACTIVE_TAG);
}

void PhysicsWorld::Unlink(PhysicsMember& m) {
    if (!m.collision->getBroadphaseHandle()) return;
    if (auto* rb = btRigidBody::upcast(m.collision))
        dynamics_->removeRigidBody(rb);
    else
        dynamics_->removeCollisionObject(m.collision);
}

void PhysicsWorld::Place(PhysicsMember& m, const Vec3& position, const Quat& rotation) {
    m.syncedPosition = position;
    m.syncedRotation = rotation;
    // A character mover's capsule stands upright whichever way its object faces.
    Quat shapeRotation = m.kind == MemberKind::kCharacter ? Quat(1, 0, 0, 0) : rotation;
    btTransform t = ToBt(position + rotation * m.offset, shapeRotation);
    m.collision->setWorldTransform(t);
    if (m.dynamic) {
        m.collision->setInterpolationWorldTransform(t);
        m.collision->activate(true);
    }
    if (m.collision->getBroadphaseHandle()) dynamics_->updateSingleAabb(m.collision);
}

void PhysicsWorld::PushTransform(PhysicsMember& m) {
    // Most members (level geometry, zones) never move: one comparison each.
    if (m.object->moveCount() == m.syncedMoves) return;
    m.syncedMoves = m.object->moveCount();
    Vec3 p = m.object->position();
    Quat q = m.object->rotation();
    if (p != m.syncedPosition || q != m.syncedRotation) Place(m, p, q);
}

void PhysicsWorld::FixedStep(double dt) {
    const float h = float(dt);
    // Shapes whose fields code changed are rebuilt first, outside the loops
    // below (a collider made a trigger joins the world as a new member).
    reshape_.clear();
    for (PhysicsMember* m : members_)
        if (m->owner->reshapeWanted()) reshape_.push_back(m->owner);
    for (PhysicsParticipant* p : reshape_) p->SyncPhysics();
    for (PhysicsMember* m : members_) {
        if (m->kind == MemberKind::kBody)
            m->body->BeforeStep(h);
        else if (m->kind != MemberKind::kTrigger)
            PushTransform(*m);
    }
    for (size_t i = 0; i < hooks_.size(); ++i) hooks_[i]->BeforeStep(h);
    dynamics_->stepSimulation(h, 0);  // no substeps: exactly one step of h
    ++steps_;
    // Bodies move their objects first, so that triggers on a body's children follow.
    for (PhysicsMember* m : members_)
        if (m->kind == MemberKind::kBody) m->body->AfterStep();
    for (PhysicsMember* m : members_)
        if (m->kind == MemberKind::kTrigger) PushTransform(*m);
    dynamics_->updateAabbs();
    FindTriggerPairs();
    FindContacts();
    Dispatch();
}

}  // namespace hs
