#pragma once
// Walks, strafes and jumps the player character through its character mover.
// On the ground the movement axes set the velocity in the character's own
// axes (not normalised: a diagonal is faster than `speed`), and a held
// "Jump" launches it; in the air the velocity is kept and only gravity acts.
#include "platform/core/registry.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"

class PlayerMove : public hs::Component {
    HS_COMPONENT(PlayerMove)
public:
    float speed = 6;  // m/s; PlayerInputControllerC on the same object switches it
    float jumpSpeed = 8;
    float gravity = 20;                           // m/s²
    hs::Vec3 moveDirection{0, 0, 0};              // m/s, world axes, kept from frame to frame
    hs::Ref<hs::CharacterController> controller;  // on the same object, found at scene start

    void Start() override;
    void Update() override;

private:
    hs::Input::Id horizontal_ = 0, vertical_ = 0, jump_ = 0;
};
