/*
 * Keeps one velocity from frame to frame: the ground branch rewrites it from input, gravity lowers
 * it, and the mover is given that velocity times the frame time.
 */
#include "player/player_move.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

HS_REGISTER(PlayerMove, hs::Component) {
    c.field("speed", &PlayerMove::speed);
    c.field("jumpSpeed", &PlayerMove::jumpSpeed);
    c.field("gravity", &PlayerMove::gravity);
    c.field("moveDirection", &PlayerMove::moveDirection);
    c.field("controller", &PlayerMove::controller);
}

void PlayerMove::Start() {
    controller = GetComponent<hs::CharacterController>();
    hs::Input& in = engine().input();
    horizontal_ = in.Axis("Horizontal");
    vertical_ = in.Axis("Vertical");
    jump_ = in.Button("Jump");
}

void PlayerMove::Update() {
    const hs::Input& in = engine().input();
    const float dt = time().deltaTime();
    if (controller->isGrounded) {
        // All three components are replaced, which also drops the fall speed built up in the air;
        // the jump speed must therefore be set afterwards.
        moveDirection = object().TransformDirection(
                            hs::Vec3(in.GetAxis(horizontal_), 0, in.GetAxis(vertical_))) *
                        speed;
        if (in.GetButton(jump_)) moveDirection.y = jumpSpeed;
    }
    // Applied on the ground too, so the character is pressed down slightly. At 0.02 s a frame it
    // takes off 0.4 m/s, so a jump at 8 stops rising after 20 frames.
    moveDirection.y -= gravity * dt;
    controller->Move(moveDirection * dt);
}
