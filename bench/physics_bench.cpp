// One physics step with 200 trigger volumes and 500 moving bodies, with
// trigger enter / stay / exit worked out, beside raw Bullet ghost objects
// doing the same in the same run: pair-caching ghosts whose overlaps are
// confirmed by the contact points Bullet's narrow phase makes for them (the
// usual way to get exact triggers out of Bullet), and the same sorted
// comparison with the last step. The engine's triggers skip contact
// generation and test overlaps directly (see ARCHITECTURE.md, "Cost").
//
// The scene: weightless spheres in 500 separate lanes (50 across z, 10 up
// y) running along x at 5 m/s and turning back at the ends, so that no two
// ever touch; a 20 x 10 grid of tall trigger boxes that the lanes cross.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics_event_counter.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"

namespace hs {
namespace {

constexpr int kBodies = 500, kTriggersX = 20, kTriggersZ = 10;
constexpr float kRadius = 0.25f, kSpeed = 5, kEnd = 50;
constexpr float kStep = float(Time::kFixedStep);
const Vec3 kTriggerSize(2, 10, 4);

Vec3 BodyStart(int i) { return {-kEnd + float(i * 7 % 100), float(i / 50), float(i % 50)}; }
Vec3 TriggerCentre(int i, int j) { return {-47.5f + 5 * float(i), 4.5f, 2 + 5 * float(j)}; }
// Turns a body back at the end of its lane.
float Bounced(float x, float vx) {
    return (x > kEnd && vx > 0) || (x < -kEnd && vx < 0) ? -vx : vx;
}

double Seconds(auto&& fn) {
    auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The scene in the engine: colliders, bodies and event counters on objects.
class EngineScene {
public:
    EngineScene() {
        for (int i = 0; i < kTriggersX; ++i)
            for (int j = 0; j < kTriggersZ; ++j) {
                Object* o = Make(TriggerCentre(i, j));
                auto* box = o->AddComponent<BoxCollider>();
                box->size = kTriggerSize;
                box->isTrigger = true;
                counters_.push_back(o->AddComponent<PhysicsEventCounter>());
                o->SetActive(true);
            }
        for (int i = 0; i < kBodies; ++i) {
            Object* o = Make(BodyStart(i));
            o->AddComponent<SphereCollider>()->radius = kRadius;
            auto* rb = o->AddComponent<Rigidbody>();
            rb->useGravity = false;
            rb->velocity = Vec3(i % 2 ? kSpeed : -kSpeed, 0, 0);
            bodies_.push_back(rb);
            o->SetActive(true);
        }
    }
    void Bounce() {
        for (Rigidbody* rb : bodies_)
            rb->velocity.x = Bounced(rb->object().position().x, rb->velocity.x);
    }
    void Step() { physics_.FixedStep(Time::kFixedStep); }
    // Trigger events heard by the volumes so far (each one is heard by the body too).
    long Events() const {
        long n = 0;
        for (auto* c : counters_) n += c->enters + c->stays + c->exits;
        return n;
    }

private:
    Object* Make(const Vec3& at) {
        Object* o = engine_.world().CreateObject("o");
        o->SetActive(false);
        o->SetPosition(at);
        return o;
    }
    Engine engine_;
    PhysicsWorld& physics_ = engine_.service<PhysicsWorld>();
    std::vector<PhysicsEventCounter*> counters_;
    std::vector<Rigidbody*> bodies_;
};

// The same scene in bare Bullet, with ghost objects as the triggers.
class GhostScene {
public:
    GhostScene()
        : dispatcher_(&config_),
          world_(&dispatcher_, &broadphase_, &solver_, &config_),
          box_(ToBt(kTriggerSize * 0.5f)),
          sphere_(kRadius) {
        world_.setGravity(btVector3(0, 0, 0));
        broadphase_.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs_);
        for (int i = 0; i < kTriggersX; ++i)
            for (int j = 0; j < kTriggersZ; ++j) {
                auto ghost = std::make_unique<btPairCachingGhostObject>();
                ghost->setCollisionShape(&box_);
                ghost->setWorldTransform(
                    btTransform(btQuaternion::getIdentity(), ToBt(TriggerCentre(i, j))));
                ghost->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
                world_.addCollisionObject(
                    ghost.get(), btBroadphaseProxy::SensorTrigger,
                    btBroadphaseProxy::AllFilter & ~btBroadphaseProxy::SensorTrigger);
                ghosts_.push_back(std::move(ghost));
            }
        inside_.resize(ghosts_.size());
        for (int i = 0; i < kBodies; ++i) {
            btVector3 inertia;
            sphere_.calculateLocalInertia(1, inertia);
            auto body = std::make_unique<btRigidBody>(1, nullptr, &sphere_, inertia);
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(BodyStart(i))));
            body->setLinearVelocity(btVector3(i % 2 ? kSpeed : -kSpeed, 0, 0));
            body->setUserIndex(i);
            world_.addRigidBody(body.get());
            bodies_.push_back(std::move(body));
        }
    }
    ~GhostScene() {
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        for (auto& g : ghosts_) world_.removeCollisionObject(g.get());
    }
    void Bounce() {
        for (auto& b : bodies_) {
            btVector3 v = b->getLinearVelocity();
            v.setX(Bounced(float(b->getWorldTransform().getOrigin().x()), float(v.x())));
            b->setLinearVelocity(v);
        }
    }
    void Step() {
        world_.stepSimulation(kStep, 0);
        for (size_t g = 0; g < ghosts_.size(); ++g) {
            now_.clear();
            btBroadphasePairArray& pairs =
                ghosts_[g]->getOverlappingPairCache()->getOverlappingPairArray();
            for (int p = 0; p < pairs.size(); ++p) {
                btBroadphasePair* pair =
                    world_.getPairCache()->findPair(pairs[p].m_pProxy0, pairs[p].m_pProxy1);
                if (!pair || !pair->m_algorithm) continue;
                manifolds_.resize(0);
                pair->m_algorithm->getAllContactManifolds(manifolds_);
                for (int m = 0; m < manifolds_.size(); ++m) {
                    const btPersistentManifold* manifold = manifolds_[m];
                    const btCollisionObject* other = manifold->getBody0() == ghosts_[g].get()
                                                         ? manifold->getBody1()
                                                         : manifold->getBody0();
                    bool touching = false;
                    for (int k = 0; k < manifold->getNumContacts() && !touching; ++k)
                        touching = manifold->getContactPoint(k).getDistance() < 0;
                    if (touching) now_.push_back(other->getUserIndex());
                }
            }
            std::sort(now_.begin(), now_.end());
            now_.erase(std::unique(now_.begin(), now_.end()), now_.end());
            Compare(inside_[g], now_);
            inside_[g].swap(now_);
        }
    }
    long Events() const { return events_; }

private:
    void Compare(const std::vector<int>& before, const std::vector<int>& after) {
        size_t i = 0, j = 0;
        while (i < before.size() || j < after.size()) {
            if (j == after.size() || (i < before.size() && before[i] < after[j]))
                ++i;  // exit
            else if (i == before.size() || after[j] < before[i])
                ++j;  // enter
            else
                ++i, ++j;  // stay
            ++events_;
        }
    }
    static btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btGhostPairCallback ghostPairs_;
    btBoxShape box_;
    btSphereShape sphere_;
    std::vector<std::unique_ptr<btPairCachingGhostObject>> ghosts_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::vector<int>> inside_;
    std::vector<int> now_;
    btManifoldArray manifolds_;
    long events_ = 0;
};

void BM_TriggerStep(benchmark::State& state) {
    Log::Get().SetEcho(false);
    EngineScene engine;
    GhostScene ghosts;
    for (int i = 0; i < 50; ++i) {  // into the steady state: bodies spread over the volumes
        engine.Bounce();
        engine.Step();
        ghosts.Bounce();
        ghosts.Step();
    }
    const long engineEvents = engine.Events(), ghostEvents = ghosts.Events();
    double engineSeconds = 0, ghostSeconds = 0;
    for (auto _ : state) {
        engine.Bounce();
        double e = Seconds([&] { engine.Step(); });
        ghosts.Bounce();
        ghostSeconds += Seconds([&] { ghosts.Step(); });
        engineSeconds += e;
        state.SetIterationTime(e);
    }
    const double n = double(state.iterations());
    state.counters["engine_us"] = engineSeconds / n * 1e6;
    state.counters["ghosts_us"] = ghostSeconds / n * 1e6;
    state.counters["ratio_to_ghosts"] = engineSeconds / ghostSeconds;
    // Trigger events per step, for each side: they should be close (the two
    // test overlaps a little differently, and ghosts see them a step late).
    state.counters["engine_events"] = double(engine.Events() - engineEvents) / n;
    state.counters["ghost_events"] = double(ghosts.Events() - ghostEvents) / n;
}

}  // namespace
}  // namespace hs

BENCHMARK(hs::BM_TriggerStep)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(2000);
