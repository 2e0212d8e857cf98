/*
 * Runs a two-state machine, walking or sprinting, and passes its result on by writing PlayerMove's
 * speed. PlayerAnimationC reads the same sprint flag. Start must have found both components on
 * this object before Update runs.
 */
#include "player/player_input_controller_c.h"

#include "platform/core/engine.h"
#include "player/player_move.h"

HS_REGISTER(PlayerInputControllerC, hs::Component) {
    c.field("unableToMove", &PlayerInputControllerC::unableToMove);
    c.field("mainModel", &PlayerInputControllerC::mainModel);
    c.field("walkSpeed", &PlayerInputControllerC::walkSpeed);
    c.field("sprintSpeed", &PlayerInputControllerC::sprintSpeed);
    c.field("sprint", &PlayerInputControllerC::sprint);
    c.field("controller", &PlayerInputControllerC::controller);
    c.field("moveVertical", &PlayerInputControllerC::moveVertical);
    c.field("WalkSound", &PlayerInputControllerC::WalkSound);
}

void PlayerInputControllerC::Start() {
    controller = GetComponent<hs::CharacterController>();
    move_ = GetComponent<PlayerMove>();
    hs::Input& in = engine().input();
    vertical_ = in.Axis("Vertical");
    sprintButton_ = in.Button("Sprint");
    fire_ = in.Button("Fire1");
    leftShift_ = in.Key("LeftShift");
}

void PlayerInputControllerC::EndSprint() {
    sprint = false;
    // Reached only from a sprint, so until the first one ends walkSpeed is not written and
    // PlayerMove keeps its own starting speed.
    move_->speed = walkSpeed;
}

void PlayerInputControllerC::Update() {
    const hs::Input& in = engine().input();
    const float v = in.GetAxis(vertical_);
    // The stop tests come before the speed is set, so a frame that ends a sprint does not write
    // sprintSpeed again.
    if (sprint && in.GetButtonUp(sprintButton_)) EndSprint();
    // Starting needs more than 0.9 but stopping needs less than 0.02, so easing the stick to 0.5
    // keeps the sprint going.
    if (sprint && (v < 0.02f || in.GetButtonDown(fire_) || in.GetKeyUp(leftShift_))) EndSprint();
    moveVertical = v;
    if (sprint)
        move_->speed = sprintSpeed;
    else if (in.GetButtonDown(sprintButton_) && v > 0.9f &&
             (controller->collisionFlags & hs::kCollidedBelow))
        sprint = true;
}
