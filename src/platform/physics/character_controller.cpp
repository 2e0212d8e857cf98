/*
 * Moves an upright capsule by sweeping it through the Bullet world and writes the place it reaches
 * back to the object. SyncPhysics keeps the capsule in the world in step with the component's
 * switch and fields. Move works on the capsule's centre: Slide takes the level part, StepOver
 * retries it when something blocked the sides, and a second Slide takes the vertical part. The
 * isGrounded that this leaves decides whether the next Move may step and how SimpleMove goes on
 * falling.
 */
#include "platform/physics/character_controller.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace hs {

HS_REGISTER(CharacterController, Component) {
    c.field("radius", &CharacterController::radius);
    c.field("height", &CharacterController::height);
    c.field("center", &CharacterController::center);
    c.field("slopeLimit", &CharacterController::slopeLimit);
    c.field("stepOffset", &CharacterController::stepOffset);
    c.field("skinWidth", &CharacterController::skinWidth);
    c.field("isGrounded", &CharacterController::isGrounded);
    c.field("collisionFlags", &CharacterController::collisionFlags);
    c.field("velocity", &CharacterController::velocity);
}

namespace {

constexpr int kMaxSlides = 4;      // surfaces met in one pass before giving up the rest
constexpr float kMinMove = 1e-5f;  // metres

// The closest surface a sweep of the capsule meets, skipping the capsule
// itself, triggers, and surfaces it is moving away from (so that a capsule
// resting against a wall can leave it).
class MoverSweep : public btCollisionWorld::ClosestConvexResultCallback {
public:
    MoverSweep(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self_(self), direction_((to - from).normalized()) {
        m_collisionFilterGroup = group::kCharacter;
        m_collisionFilterMask = group::kFixed | group::kDynamic | group::kCharacter;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != self_ &&
               (proxy->m_collisionFilterGroup & m_collisionFilterMask) != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                               r.m_hitNormalLocal;
        // Returning 1 leaves the closest fraction as it was, so the sweep goes on as if this
        // surface were absent; a surface parallel to the motion is dropped too.
        if (n.dot(direction_) >= 0) return 1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }

private:
    const btCollisionObject* self_;
    btVector3 direction_;
};

}  // namespace

struct CharacterController::Hit {
    float distance = 0;
    Vec3 normal{0, 1, 0};
    Vec3 point{0, 0, 0};
};

struct CharacterController::Slid {
    Vec3 centre;
    bool landed = false;  // came down onto walkable ground
    float landedAt = 0;   // the height of the point it landed on
};

CharacterController::CharacterController() : collision_(std::make_unique<btCollisionObject>()) {
    member_.kind = MemberKind::kCharacter;
    member_.collision = collision_.get();
    member_.owner = this;
    collision_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
}

CharacterController::~CharacterController() { LeaveWorld(member_); }

void CharacterController::OnEnable() { SwitchPhysics(engine(), true); }
void CharacterController::OnDisable() { SwitchPhysics(engine(), false); }

// Compares with what BuildCapsule recorded, so both must list the same values. slopeLimit,
// stepOffset and skinWidth are read afresh during a Move and need no new capsule.
bool CharacterController::reshapeWanted() const {
    return member_.inWorld() && (builtFrom_[0] != Vec3(radius, height, 0) ||
                                 builtFrom_[1] != center || builtFrom_[2] != scale_.Of(object()));
}

void CharacterController::BuildCapsule() {
    Vec3 scale = scale_.Of(object());
    Vec3 s = glm::abs(scale);
    float r = std::abs(radius) * std::max(s.x, s.z);
    // Bullet takes the length of the cylinder between the caps, not the full height. At scale 1
    // the default radius 0.5 and height 2 give a segment of 1 and a half height of 1; at scale (2,
    // 1, 1) the radius is 1, the segment 0, and the capsule a ball.
    float segment = std::max(0.0f, std::abs(height) * s.y - 2 * r);
    halfHeight_ = r + segment / 2;
    shape_ = std::make_unique<btCapsuleShape>(r, segment);
    collision_->setCollisionShape(shape_.get());
    member_.offset = scale * center;
    builtFrom_[0] = Vec3(radius, height, 0);
    builtFrom_[1] = center;
    builtFrom_[2] = scale;
}

void CharacterController::SyncPhysics() {
    PhysicsWorld* w = world_.get();
    if (!w) return;
    if (on_ && member_.inWorld()) {
        if (!reshapeWanted()) return;
        // A new capsule in place, keeping its pairs.
        w->Unlink(member_);
        BuildCapsule();
        w->Place(member_, object().position(), object().rotation());
        w->Link(member_);
        return;
    }
    if (on_ == member_.inWorld()) return;
    if (!on_) {
        w->Remove(member_);
        isGrounded = false;
        collisionFlags = kCollidedNone;
        return;
    }
    member_.object = &object();
    BuildCapsule();
    w->Add(member_);
}

bool CharacterController::Walkable(const Vec3& normal) const {
    // At a limit of 45 degrees the normal's y must reach about 0.7070; the small allowance keeps a
    // slope of just that angle walkable despite rounding.
    return normal.y >= std::cos(glm::radians(slopeLimit)) - 1e-4f;
}

bool CharacterController::Sweep(const Vec3& from, const Vec3& dir, float distance, Hit& hit) const {
    btVector3 a = ToBt(from), b = ToBt(from + dir * distance);
    MoverSweep sweep(collision_.get(), a, b);
    btQuaternion upright = btQuaternion::getIdentity();
    world_->bullet().convexSweepTest(shape_.get(), btTransform(upright, a), btTransform(upright, b),
                                     sweep);
    if (!sweep.hasHit()) return false;
    hit.distance = float(sweep.m_closestHitFraction) * distance;
    hit.normal = glm::normalize(FromBt(sweep.m_hitNormalWorld));
    hit.point = FromBt(sweep.m_hitPointWorld);
    return true;
}

// Each leg sweeps a skin's width further than it goes, so a surface within
// the skin counts as touched and the capsule stops about a skin's width short.
CharacterController::Slid CharacterController::Slide(const Vec3& centre, const Vec3& motion,
                                                     float climbTo, int32_t& flags) const {
    // Taken from the motion asked for, so a leg turned by a slope keeps the rules of the first
    // one.
    const bool vertical = motion.x == 0 && motion.z == 0;
    Slid out{centre};
    Vec3 remaining = motion;
    for (int i = 0; i < kMaxSlides; ++i) {
        float distance = glm::length(remaining);
        if (distance < kMinMove) break;
        Vec3 dir = remaining / distance;
        Hit hit;
        if (!Sweep(out.centre, dir, distance + skinWidth, hit)) {
            out.centre += remaining;
            break;
        }
        // With a move of 0.10 and a skin of 0.08 the sweep is 0.18 long; a hit at 0.12 allows 0.04
        // and leaves 0.06 to slide. A surface already inside the skin gives 0, not a step back.
        float travel = std::clamp(hit.distance - skinWidth, 0.0f, distance);
        out.centre += dir * travel;
        remaining = dir * (distance - travel);
        flags |= !vertical ? kCollidedSides : dir.y < 0 ? kCollidedBelow : kCollidedAbove;
        Vec3 n = hit.normal;
        if (vertical && dir.y < 0 && Walkable(n)) {
            out.landed = true;
            out.landedAt = hit.point.y;
            break;
        }
        if (!vertical && (!Walkable(n) || hit.point.y > climbTo)) {
            // A wall, or a ledge too high to walk onto: slide along it, never up it.
            n.y = 0;
            float len = glm::length(n);
            if (len < 1e-4f) break;
            n /= len;
        }
        // Drops the part that goes into the surface. On a walkable 30 degree slope a level 0.10
        // becomes 0.075 across and 0.043 up.
        remaining -= n * glm::dot(remaining, n);
        if (glm::dot(remaining, motion) <= 0) break;  // never back the way it came
    }
    return out;
}

// Up by the step offset, across, and down again: taken when it gets further
// than the blocked move and lands on walkable ground no higher than the step
// offset above the feet (the top of a ledge, not its edge).
bool CharacterController::StepOver(const Vec3& start, const Vec3& across, float feet,
                                   const Vec3& blockedAt, Vec3& centre, int32_t& flags) const {
    int32_t ignored = kCollidedNone, stepFlags = kCollidedNone;
    Vec3 raised = Slide(start, Vec3(0, stepOffset, 0), 0, ignored).centre;
    // With -INFINITY as the limit every surface met is a wall here, so the raised capsule gains no
    // more height before it comes down.
    Vec3 over = Slide(raised, across, -INFINITY, stepFlags).centre;
    // Comes down by just what the rise achieved, which a low ceiling may have cut short; no rise
    // means no landing, and the step is refused.
    Slid down = Slide(over, Vec3(0, start.y - raised.y, 0), 0, stepFlags);
    auto gone = [&](const Vec3& p) { return glm::length(Vec3(p.x - start.x, 0, p.z - start.z)); };
    if (!down.landed || down.landedAt > feet + stepOffset ||
        gone(down.centre) <= gone(blockedAt) + kMinMove)
        return false;
    // Move passes one variable as both blockedAt and centre, so this write must follow the last
    // use of blockedAt.
    centre = down.centre;
    flags = stepFlags;
    return true;
}

int32_t CharacterController::Move(const Vec3& motion) {
    PhysicsWorld* w = world_.get();
    if (!on_ || !w || !member_.inWorld()) return kCollidedNone;
    w->PushTransform(member_);  // game code may have put the object elsewhere
    Object& o = object();
    const Quat rotation = o.rotation();
    const Vec3 start = o.position() + rotation * member_.offset;
    const float feet = start.y - halfHeight_;
    int32_t flags = kCollidedNone;

    const Vec3 across(motion.x, 0, motion.z);
    Vec3 centre = Slide(start, across, feet + stepOffset, flags).centre;
    // isGrounded is still the previous Move's. A rising mover does not step, and a refused step
    // leaves centre and flags as the level slide set them.
    if ((flags & kCollidedSides) && isGrounded && stepOffset > 0 && motion.y <= 0)
        StepOver(start, across, feet, centre, centre, flags);
    // A motion with no vertical part sweeps nothing here, so unless a step landed isGrounded ends
    // false; a caller that wants to stay grounded adds a little fall every time.
    centre = Slide(centre, Vec3(0, motion.y, 0), 0, flags).centre;

    o.SetPosition(centre - rotation * member_.offset);
    w->Place(member_, o.position(), rotation);
    float dt = time().deltaTime();
    velocity = dt > 0 ? (centre - start) / dt : Vec3(0);
    collisionFlags = flags;
    isGrounded = (flags & kCollidedBelow) != 0;
    return flags;
}

bool CharacterController::SimpleMove(const Vec3& speed) {
    float dt = time().deltaTime();
    PhysicsWorld* w = world_.get();
    float g = w ? w->gravity().y : 0.0f;
    // On the ground the fall starts over at one frame's worth instead of growing, but is not set
    // to zero, so Move still sweeps down and finds the ground. With gravity -9.81 and a frame of
    // 0.02 s that is about -0.196 m/s, and -0.392 after a second frame in the air.
    fallSpeed_ = isGrounded ? g * dt : fallSpeed_ + g * dt;
    Move(Vec3(speed.x, 0, speed.z) * dt + Vec3(0, fallSpeed_ * dt, 0));
    return isGrounded;
}

}  // namespace hs
