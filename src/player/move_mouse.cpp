/*
 * Turns mouse movement into a heading, then adds gravity to the fall and moves the character
 * controller. Start has to run first, as it finds the controller and the axis ids that Update
 * uses.
 */
#include "player/move_mouse.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "player/player_control.h"

HS_REGISTER(MoveMouse, hs::Component) {
    c.field("speedH", &MoveMouse::speedH);
    c.field("speedV", &MoveMouse::speedV);
    c.field("yaw", &MoveMouse::yaw);
    c.field("pitch", &MoveMouse::pitch);
    c.field("moveVector", &MoveMouse::moveVector);
    c.field("controller", &MoveMouse::controller);
}

void MoveMouse::Start() {
    controller = GetComponent<hs::CharacterController>();
    hs::Input& in = engine().input();
    mouseX_ = in.Axis("Mouse X");
    mouseY_ = in.Axis("Mouse Y");
}

void MoveMouse::Update() {
    // Stopped controls hold back only the look; the fall below still runs.
    if (!PlayerControl::stopControls) {
        const hs::Input& in = engine().input();
        yaw += speedH * in.GetAxis(mouseX_);
        pitch -= speedV * in.GetAxis(mouseY_);
        object().SetEulerAngles(hs::Vec3(0, yaw, 0));
    }
    moveVector += engine().service<hs::PhysicsWorld>().gravity();
    controller->Move(moveVector * time().deltaTime());
}
