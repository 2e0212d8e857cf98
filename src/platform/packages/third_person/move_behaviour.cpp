/*
 * Walks, runs, sprints and jumps a character from the manager's input. Steer() picks a speed and
 * heading, turns the body and takes over or hands back the Animator's motion. It then moves
 * through the CharacterController, or sets the position directly when none is active; jumping and
 * gravity apply only with the controller.
 */
#include "platform/packages/third_person/move_behaviour.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/character_controller.h"

namespace hs {

HS_REGISTER(MoveBehaviour, GenericBehaviour) {
    c.field("walkSpeed", &MoveBehaviour::walkSpeed);
    c.field("runSpeed", &MoveBehaviour::runSpeed);
    c.field("sprintSpeed", &MoveBehaviour::sprintSpeed);
    c.field("runThreshold", &MoveBehaviour::runThreshold);
    c.field("turnSpeed", &MoveBehaviour::turnSpeed);
    c.field("jumpHeight", &MoveBehaviour::jumpHeight);
    c.field("gravity", &MoveBehaviour::gravity);
    c.field("sprintAnimationSpeed", &MoveBehaviour::sprintAnimationSpeed);
}

namespace {

// Stick input shorter than this counts as none.
constexpr float kDeadZone = 0.05f;

}  // namespace

void MoveBehaviour::Awake() {
    jumpButton_ = engine().input().Button("Jump");
    controller_ = GetComponent<CharacterController>();
}

// Steer() no longer runs while disabled, so the Animator's motion has to be handed back here.
void MoveBehaviour::OnDisable() {
    HoldMotion(false);
    wasMoving_ = false;
}

void MoveBehaviour::HoldMotion(bool hold) {
    if (hold == holding_) return;
    holding_ = hold;
    if (hold) {
        // Remembered so that the release reaches the same Animator that was taken.
        motionFrom_ = GetComponent<Animator>();
        if (Animator* a = motionFrom_.get()) a->TakeMotion(true);
    } else {
        if (Animator* a = motionFrom_.get()) a->TakeMotion(false);
        motionFrom_ = nullptr;
    }
}

void MoveBehaviour::Steer(BasicBehaviour& m, float dt) {
    float h = m.horizontal(), v = m.vertical();
    float amount = std::min(1.0f, std::sqrt(h * h + v * v));
    bool moving = amount > kDeadZone;
    bool sprinting = moving && m.sprintHeld();
    bool running = moving && (sprinting || amount >= runThreshold);
    // The stick's length only picks the gait and does not scale the speed: any tilt between the
    // dead zone and runThreshold walks at full walkSpeed.
    float speed = !moving ? 0 : sprinting ? sprintSpeed : running ? runSpeed : walkSpeed;

    Vec3 direction(0);
    if (moving) {
        direction = glm::normalize(m.cameraForward() * v + m.cameraRight() * h);
        TurnTowards(direction, dt);
    }
    Vec3 step = direction * (speed * dt);
    Animator* animator = m.characterAnimator();
    // The frame the stick is let go still counts as ours: the Animator then
    // plays out the cleared flags without a last root-motion step of the walk.
    const bool ours = moving || wasMoving_;
    wasMoving_ = moving;
    HoldMotion(ours);
    if (ours) Animate(animator, moving, running, sprinting);

    CharacterController* mover = controller_.get();
    if (!mover || !mover->isActiveAndEnabled()) {
        object().SetPosition(object().position() + step);
        return;
    }
    if (mover->isGrounded && engine().input().GetButtonDown(jumpButton_)) {
        // The launch speed that just reaches jumpHeight under gravity: with gravity 10 and height
        // 1.25 it is 5.
        verticalSpeed_ = std::sqrt(2 * gravity * jumpHeight);
        if (animator) animator->Play("Jump");
    }
    verticalSpeed_ -= gravity * dt;
    step.y = verticalSpeed_ * dt;
    mover->Move(step);
    // Standing keeps a small fall, so that each Move finds the ground again.
    if (mover->isGrounded && verticalSpeed_ < 0) verticalSpeed_ = -gravity * dt;
}

void MoveBehaviour::TurnTowards(const Vec3& direction, float dt) {
    Vec3 f = object().forward();
    float have = glm::degrees(std::atan2(f.x, f.z));
    float want = glm::degrees(std::atan2(direction.x, direction.z));
    // Takes the short way round: from 170 to -170 degrees the plain difference is -340, which
    // becomes 20. The clamp then limits the turn to this frame's share of turnSpeed.
    float delta = std::remainder(want - have, 360.0f);
    float turn = std::clamp(delta, -turnSpeed * dt, turnSpeed * dt);
    object().SetRotation(QuatAngleAxis(have + turn, Vec3(0, 1, 0)));
}

void MoveBehaviour::Animate(Animator* animator, bool moving, bool running, bool sprinting) {
    if (!animator) return;
    // The flag ids are cached for one Animator and controller, and looked up again when either
    // changes.
    if (animator != flagsOf_ || animator->controller != flagsSet_) {
        flagsOf_ = animator;
        flagsSet_ = animator->controller;
        walkFlag_ = animator->FlagId("walk");
        runFlag_ = animator->FlagId("run");
    }
    // At most one of the two flags is set; sprinting uses the run flag with a different playback
    // speed.
    animator->SetBool(walkFlag_, moving && !running);
    animator->SetBool(runFlag_, running);
    animator->speed = sprinting ? sprintAnimationSpeed : 1;
}

}  // namespace hs
