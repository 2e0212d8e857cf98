/*
 * Keeps each collider in the one role its state calls for: out of physics, a static object, a
 * trigger, or a piece of a Rigidbody's shape. SyncPhysics finds the body above, works out the
 * wanted role and, when it differs, leaves the old one and enters the new; otherwise a changed
 * shape is rebuilt in place. Static colliders and triggers put a Bullet object of their own into
 * the world, while a piece of a body only tells that body its shape changed.
 */
#include "platform/physics/collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace hs {

HS_REGISTER(Collider, Component) {
    c.field("isTrigger", &Collider::isTrigger);
    c.field("center", &Collider::center);
}

Rigidbody* BodyAbove(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (auto* rb = p->GetComponent<Rigidbody>()) return rb->physicsOn() ? rb : nullptr;
    return nullptr;
}

uint64_t BodyKey(const Rigidbody* body) {
    // The added 1 keeps slot 0 apart from the 0 that means no body: slot 0 with generation 3 gives
    // 4294967299.
    return body ? ((uint64_t(body->slot()) + 1) << 32) | body->generation() : 0;
}

Collider::Collider() = default;

Collider::~Collider() { LeaveWorld(member_); }

void Collider::OnEnable() { SwitchPhysics(engine(), true); }
void Collider::OnDisable() { SwitchPhysics(engine(), false); }

Collider::Mode Collider::DesiredMode(Rigidbody* body) const {
    if (!on_) return Mode::kOff;
    // Asked before isTrigger, so a solid-only collider marked as a trigger still becomes static.
    if (solidOnly()) return body ? Mode::kOff : Mode::kStatic;
    if (isTrigger) return Mode::kTrigger;
    return body ? Mode::kPartOfBody : Mode::kStatic;
}

Collider::Built Collider::Current() const {
    return {shapeFields(), center, scale_.Of(object()), isTrigger};
}

bool Collider::reshapeWanted() const { return mode_ != Mode::kOff && !(built_ == Current()); }

std::unique_ptr<btCollisionShape> Collider::BuildShape() {
    // Records what the shape is made from, so reshapeWanted() is false again until a field or the
    // scale changes.
    built_ = Current();
    return MakeShape(built_.scale);
}

void Collider::SyncPhysics() {
    Rigidbody* body = on_ ? BodyAbove(object()) : nullptr;
    Mode want = DesiredMode(body);
    if (want == mode_ && (want != Mode::kPartOfBody || partOf_.get() == body)) {
        if (want == Mode::kTrigger)
            member_.bodyKey = BodyKey(body);  // a body above may have come or gone
        if (reshapeWanted()) Rebuild();
        return;
    }
    Leave();
    if (on_ && solidOnly()) {
        if (body)
            LogLine("{} on {} is level geometry and takes no part in a Rigidbody", classInfo().name,
                    object().Path());
        if (isTrigger)
            LogLine("{} on {} cannot be a trigger; it stays solid", classInfo().name,
                    object().Path());
    }
    Enter(want, body);
}

void Collider::Leave() {
    Mode was = mode_;
    mode_ = Mode::kOff;
    if (was == Mode::kStatic || was == Mode::kTrigger) {
        if (auto* w = world_.get()) w->Remove(member_);
    } else if (was == Mode::kPartOfBody) {
        Rigidbody* body = partOf_.get();
        // Cleared before the call, so attachedRigidbody() no longer names the body when it hears
        // of the change.
        partOf_ = nullptr;
        if (body) body->ShapeChanged();
    }
}

void Collider::Enter(Mode mode, Rigidbody* body) {
    mode_ = mode;
    if (mode == Mode::kOff) return;
    if (mode == Mode::kPartOfBody) {
        partOf_ = body;
        body->ShapeChanged();
        return;
    }
    Object& o = object();
    auto shape = BuildShape();
    // Made once and kept for later entries, so member_.collision stays valid while shapes come and
    // go.
    if (!collision_) {
        collision_ = std::make_unique<btCollisionObject>();
        member_.collision = collision_.get();
        member_.owner = this;
    }
    collision_->setCollisionShape(shape.get());
    shape_ = std::move(shape);  // the old shape went out of Bullet with the object
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (mode == Mode::kTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    collision_->setCollisionFlags(flags);
    member_.kind = mode == Mode::kTrigger ? MemberKind::kTrigger : MemberKind::kStatic;
    member_.object = &o;
    member_.offset = built_.scale * center;
    member_.bodyKey = mode == Mode::kTrigger ? BodyKey(body) : 0;
    world_->Add(member_);
}

// A new shape in place: the member keeps its pairs, so a resized zone does
// not make what is inside it leave and enter again.
void Collider::Rebuild() {
    if (mode_ == Mode::kPartOfBody) {
        if (Rigidbody* body = partOf_.get()) body->ShapeChanged();
        return;
    }
    PhysicsWorld& w = *world_;
    w.Unlink(member_);
    // The new shape is held apart until the object points to it; assigning shape_ first would free
    // the one still in use.
    auto shape = BuildShape();
    collision_->setCollisionShape(shape.get());
    shape_ = std::move(shape);
    member_.offset = built_.scale * center;
    w.Place(member_, object().position(), object().rotation());
    w.Link(member_);
}

}  // namespace hs
