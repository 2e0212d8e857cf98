// Trigger overlaps and contacts after a step, and their dispatch.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/overlap.h"
#include "platform/physics/physics_world.h"

namespace hs {

namespace {

// A contact counts as new only once the shapes really touch; it lasts while
// Bullet keeps points for the pair (within its small breaking distance), so a
// resting body does not flicker in and out of contact.
constexpr btScalar kTouching = 0;

PhysicsMember* MemberOf(const btCollisionObject* o) {
    return static_cast<PhysicsMember*>(o->getUserPointer());
}

// Collects, for one trigger, the members whose shapes overlap it.
struct TriggerQuery : btBroadphaseAabbCallback {
    explicit TriggerQuery(std::vector<PhysicsPair>& out) : pairs(out) {}

    bool process(const btBroadphaseProxy* proxy) override {
        auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        PhysicsMember* other = MemberOf(co);
        if (!other || other == trigger || other->object == trigger->object) return true;
        // Two triggers pair once, found from the one added first.
        if (other->kind == MemberKind::kTrigger && other->id < trigger->id) return true;
        if (trigger->bodyKey != 0 && trigger->bodyKey == other->bodyKey) return true;
        if (!trigger->moves() && !other->moves()) return true;
        const btBroadphaseProxy* own = trigger->collision->getBroadphaseHandle();
        if (!TestAabbAgainstAabb2(own->m_aabbMin, own->m_aabbMax, proxy->m_aabbMin,
                                  proxy->m_aabbMax))
            return true;
        if (!ShapesOverlap(*trigger->collision->getCollisionShape(),
                           trigger->collision->getWorldTransform(), *co->getCollisionShape(),
                           co->getWorldTransform()))
            return true;
        pairs.push_back(
            {PairKey(trigger->id, other->id), trigger->object, other->object, trigger, other});
        return true;
    }

    std::vector<PhysicsPair>& pairs;
    PhysicsMember* trigger = nullptr;
};

// Still switched on, as when its pair was found (an earlier handler of the
// same dispatch may have switched it off).
bool StillOn(const PhysicsPair& p) { return p.ma->owner->physicsOn() && p.mb->owner->physicsOn(); }

}  // namespace

void PhysicsWorld::FindTriggerPairs() {
    TriggerQuery query(triggers_.Begin());
    for (PhysicsMember* m : members_) {
        if (m->kind != MemberKind::kTrigger) continue;
        query.trigger = m;
        const btBroadphaseProxy* proxy = m->collision->getBroadphaseHandle();
        broadphase_->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, query);
    }
    triggers_.Finish();
}

void PhysicsWorld::FindContacts() {
    std::vector<PhysicsPair>& pairs = contacts_.Begin();
    for (int i = 0, n = dispatcher_->getNumManifolds(); i < n; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        int points = manifold->getNumContacts();
        if (points == 0) continue;
        PhysicsMember* a = MemberOf(manifold->getBody0());
        PhysicsMember* b = MemberOf(manifold->getBody1());
        if (!a || !b || !(a->dynamic || b->dynamic)) continue;
        if (a->id > b->id) std::swap(a, b);
        uint64_t key = PairKey(a->id, b->id);
        bool touching = false;
        for (int k = 0; k < points && !touching; ++k)
            touching = manifold->getContactPoint(k).getDistance() <= kTouching;
        if (!touching && !contacts_.WasPaired(key)) continue;
        pairs.push_back({key, a->object, b->object, a, b});
    }
    contacts_.Finish();
}

void PhysicsWorld::Dispatch() {
    exits_.clear();
    enters_.clear();
    stays_.clear();
    touches_.clear();
    unused_.clear();
    triggers_.Compare(exits_, enters_, stays_);
    contacts_.Compare(unused_, touches_, unused_);

    World& world = engine_.world();
    locked_ = true;
    // An exit may name a member that has left (that is often why it is an
    // exit): only its objects are followed, and only while both exist.
    for (const PhysicsPair* p : exits_) {
        Object* a = p->a.get();
        Object* b = p->b.get();
        if (!a || !b) continue;
        world.SendTrigger(*a, 2, *b);
        world.SendTrigger(*b, 2, *a);
    }
    // phase: 0 enter, 1 stay (World::SendTrigger's numbers), -1 contact.
    auto send = [&](const std::vector<PhysicsPair*>& pairs, int phase) {
        for (PhysicsPair* p : pairs) {
            if (!StillOn(*p)) {
                // An entry no one heard of must not end in an exit next step;
                // a stay dropped here still does (the pair had been entered).
                if (phase == 0) p->a = p->b = nullptr;
                continue;
            }
            Object* a = p->a.get();
            Object* b = p->b.get();
            if (!a || !b) continue;
            // Both sides hear of the event, even if the first switches something off.
            if (phase < 0) {
                world.SendContact(*a, *b);
                world.SendContact(*b, *a);
            } else {
                world.SendTrigger(*a, phase, *b);
                world.SendTrigger(*b, phase, *a);
            }
        }
    };
    send(enters_, 0);
    send(stays_, 1);
    send(touches_, -1);
    locked_ = false;

    for (size_t i = 0; i < pending_.size(); ++i) {
        pending_[i]->syncQueued_ = false;
        pending_[i]->SyncPhysics();
    }
    pending_.clear();
}

}  // namespace hs
