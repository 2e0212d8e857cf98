/*
 * Makes one Bullet body from an object and the colliders below it, and carries state both ways
 * around each step. SyncPhysics adds or removes the body as the component is switched;
 * RebuildShape gathers the colliders and Configure then derives mass and inertia from the result.
 * BeforeStep hands over velocity, drag and collected forces, and AfterStep writes the new
 * transform and velocity back. The synced and applied copies of fields tell a change by game code
 * from a value already exchanged with Bullet.
 */
#include "platform/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace hs {

HS_REGISTER(Rigidbody, Component) {
    c.field("mass", &Rigidbody::mass);
    c.field("drag", &Rigidbody::drag);
    c.field("angularDrag", &Rigidbody::angularDrag);
    c.field("useGravity", &Rigidbody::useGravity);
    c.field("isKinematic", &Rigidbody::isKinematic);
    c.field("kinematic", &Rigidbody::isKinematic);  // the short name scripts read
    c.field("velocity", &Rigidbody::velocity);
}

namespace {

constexpr float kMinMass = 1e-3f;
// Slower than this (m/s, rad/s) for two seconds, a body sleeps until touched
// or pushed; low, so that a lightly braked car rolls on to a stop.
constexpr float kSleepLinear = 0.05f, kSleepAngular = 0.05f;

bool IsZero(const Vec3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// Walks the whole subtree, so it can also reach colliders of another Rigidbody further down;
// RebuildShape skips those by attachedRigidbody.
template <class Fn>
void ForEachCollider(Object& o, Fn&& fn) {
    for (auto& c : o.components())
        if (auto* col = dynamic_cast<Collider*>(c.get())) fn(*col);
    for (Object* child : o.children()) ForEachCollider(*child, fn);
}

}  // namespace

Rigidbody::Rigidbody() : empty_(std::make_unique<btEmptyShape>()) {
    member_.kind = MemberKind::kBody;
    member_.owner = this;
    member_.body = this;
}

// Leaves the world here, while the Bullet body and its shapes still exist: the fields are
// destroyed only after this runs.
Rigidbody::~Rigidbody() { LeaveWorld(member_); }

void Rigidbody::OnEnable() { SwitchPhysics(engine(), true); }
void Rigidbody::OnDisable() { SwitchPhysics(engine(), false); }

bool Rigidbody::reshapeWanted() const {
    for (auto& part : parts_)
        if (Collider* c = part.collider.get(); c && c->reshapeWanted()) return true;
    return false;
}

void Rigidbody::SyncPhysics() {
    PhysicsWorld* w = world_.get();
    if (!w) return;
    if (on_ && member_.inWorld()) {
        // Colliders whose fields changed: each rebuilds the body, or leaves it
        // (a collider made a trigger).
        std::vector<Collider*> changed;
        // Collected first, because a collider's sync can rebuild the body, which clears parts_ and
        // would break this loop.
        for (auto& part : parts_)
            if (Collider* c = part.collider.get(); c && c->reshapeWanted()) changed.push_back(c);
        for (Collider* c : changed) c->SyncPhysics();
        return;
    }
    if (on_ == member_.inWorld()) return;
    if (on_) {
        if (!body_) {
            body_ = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, empty_.get()));
            // Keeps Bullet from putting the world's gravity on the body when it is added;
            // BeforeStep sets it from useGravity instead.
            body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
            body_->setDamping(0, 0);  // drag is applied here, the way the game expects it
            member_.collision = body_.get();
        }
        member_.object = &object();
        member_.bodyKey = BodyKey(this);
        // The order matters: Configure needs the compound for the inertia and sets
        // member_.dynamic, from which Add picks the collision group and the activation state.
        RebuildShape();
        Configure();
        w->Add(member_);
    } else {
        w->Remove(member_);
    }
    // Colliders below join the body, or become static ones when it goes.
    ForEachCollider(object(), [](Collider& c) { c.SyncPhysics(); });
}

void Rigidbody::ShapeChanged() {
    PhysicsWorld* w = world_.get();
    if (!w || !member_.inWorld()) return;  // the shape is built when the body joins
    // Only the Bullet side is taken out and put back. The member keeps its id, so its pairs carry
    // on instead of ending and starting anew.
    w->Unlink(member_);
    RebuildShape();
    Configure();  // the inertia follows the shape
    w->Link(member_);
}

void Rigidbody::RebuildShape() {
    // Old shapes go from the outside in: the body lets go of the compound, then the compound of
    // its children, and only then are the children in parts_ freed.
    body_->setCollisionShape(empty_.get());
    compound_.reset();
    parts_.clear();
    Object& self = object();
    const Vec3 origin = self.position();
    const Quat toLocal = glm::inverse(self.rotation());
    ForEachCollider(self, [&](Collider& c) {
        if (c.attachedRigidbody() != this) return;
        Object& o = c.object();
        auto shape = c.BuildShape();
        // World position of the collider's centre, made relative to the body below. Unrotated, an
        // object at x = 10 with scale 2 and center x = 1 gives 12, which is 3 for a body at x = 9.
        Vec3 centre = o.position() + o.rotation() * (WorldScale(o) * c.center);
        if (!compound_) compound_ = std::make_unique<btCompoundShape>();
        compound_->addChildShape(ToBt(toLocal * (centre - origin), toLocal * o.rotation()),
                                 shape.get());
        parts_.push_back({&c, std::move(shape)});
    });
    if (compound_) body_->setCollisionShape(compound_.get());
}

void Rigidbody::Configure() {
    btRigidBody& b = *body_;
    appliedMass_ = mass;
    appliedKinematic_ = isKinematic;
    member_.dynamic = !isKinematic;
    int flags = b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isKinematic) {
        b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setMassProps(0, btVector3(0, 0, 0));
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        velocity = syncedVelocity_ = Vec3(0);
    } else {
        b.setCollisionFlags(flags);
        // Bullet takes a mass of 0 as immovable, so a dynamic body with mass 0 gets 0.001.
        btScalar m = std::max(mass, kMinMass);
        btVector3 inertia(0, 0, 0);
        if (compound_) compound_->calculateLocalInertia(m, inertia);
        b.setMassProps(m, inertia);
        b.setLinearVelocity(ToBt(velocity));
        syncedVelocity_ = velocity;
    }
    b.updateInertiaTensor();
}

void Rigidbody::BeforeStep(float dt) {
    PhysicsWorld& w = *world_;
    w.PushTransform(member_);
    if (mass != appliedMass_ || isKinematic != appliedKinematic_) {
        // Group and mask are given to Bullet only on insertion, so a switch between kinematic and
        // dynamic needs the body out and in again.
        w.Unlink(member_);
        Configure();
        w.Link(member_);
    }
    if (isKinematic) {
        // Forces asked for while kinematic are dropped, not saved up for when the body turns
        // dynamic.
        force_ = impulse_ = torque_ = torqueImpulse_ = Vec3(0);
        return;
    }
    btRigidBody& b = *body_;
    b.setGravity(useGravity ? ToBt(w.gravity()) : btVector3(0, 0, 0));
    // Differs only if game code wrote velocity since the last exchange; otherwise Bullet's own
    // value stands.
    if (velocity != syncedVelocity_) {
        b.setLinearVelocity(ToBt(velocity));
        b.activate(true);
    }
    // Dividing, unlike subtracting a share, cannot reverse the motion however large a positive
    // drag is. With drag 1 and dt 0.02, a speed of 10 becomes about 9.8.
    b.setLinearVelocity(b.getLinearVelocity() * (1 / (1 + drag * dt)));
    b.setAngularVelocity(b.getAngularVelocity() * (1 / (1 + angularDrag * dt)));
    if (IsZero(force_) && IsZero(impulse_) && IsZero(torque_) && IsZero(torqueImpulse_)) return;
    b.activate(true);
    b.applyCentralForce(ToBt(force_));
    b.applyCentralImpulse(ToBt(impulse_));
    b.applyTorque(ToBt(torque_));
    b.applyTorqueImpulse(ToBt(torqueImpulse_));
    force_ = impulse_ = torque_ = torqueImpulse_ = Vec3(0);
}

void Rigidbody::AfterStep() {
    // A sleeping body has not moved; nor has a kinematic one, but by its object.
    if (!member_.dynamic || !body_->isActive()) return;
    const btTransform& t = body_->getWorldTransform();
    Object& o = object();
    o.SetPosition(FromBt(t.getOrigin()));
    o.SetRotation(FromBt(t.getRotation()));
    // Read back from the object, since PushTransform compares these with its position and
    // rotation; a mismatch would place the body again next step.
    member_.syncedPosition = o.position();
    member_.syncedRotation = o.rotation();
    velocity = syncedVelocity_ = FromBt(body_->getLinearVelocity());
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::kForce:
            force_ += force;
            break;
        case ForceMode::kAcceleration:
            // Bullet divides by the mass again: an acceleration of 3 on a mass of 2 is stored as a
            // force of 6.
            force_ += force * mass;
            break;
        case ForceMode::kImpulse:
            impulse_ += force;
            break;
        case ForceMode::kVelocityChange:
            impulse_ += force * mass;
            break;
    }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::kForce:
            torque_ += torque;
            break;
        case ForceMode::kAcceleration:
            torque_ += InertiaTimes(torque);
            break;
        case ForceMode::kImpulse:
            torqueImpulse_ += torque;
            break;
        case ForceMode::kVelocityChange:
            torqueImpulse_ += InertiaTimes(torque);
            break;
    }
}

// The torque that gives this angular acceleration, through the body's
// inertia in world axes (none before the body first joins the world).
Vec3 Rigidbody::InertiaTimes(const Vec3& a) const {
    if (!body_) return Vec3(0);
    const btMatrix3x3& r = body_->getWorldTransform().getBasis();
    // Bullet keeps the inertia as three factors along the body's own axes, so the vector is turned
    // into those axes, scaled and turned back.
    btVector3 local = r.transpose() * ToBt(a);
    return FromBt(r * (local * body_->getLocalInertia()));
}

Vec3 Rigidbody::angularVelocity() const {
    return body_ ? FromBt(body_->getAngularVelocity()) : Vec3(0);
}

}  // namespace hs
