#pragma once
// A look control with gravity: "Mouse X" turns the object about the vertical
// axis (its rotation becomes (0, yaw, 0) in world axes), "Mouse Y" is kept in
// `pitch` but not applied, and the object's character mover falls under the
// physics world's gravity. The look input is not scaled by frame time and is
// ignored while PlayerControl::stopControls is set.
//
// The fall speed gains one gravity step every frame and is never reset, also
// while standing (the mover stops at the ground), so it grows for as long as
// the object runs, at game speed 0 too.
#include "platform/core/registry.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"

class MoveMouse : public hs::Component {
    HS_COMPONENT(MoveMouse)
public:
    float speedH = 2;  // degrees per unit of "Mouse X"
    float speedV = 2;
    float yaw = 0;                                // degrees
    float pitch = 0;                              // degrees; not applied
    hs::Vec3 moveVector{0, 0, 0};                 // m/s, the accumulated fall
    hs::Ref<hs::CharacterController> controller;  // on the same object, found at scene start

    void Start() override;
    void Update() override;

private:
    hs::Input::Id mouseX_ = 0, mouseY_ = 0;
};
