#pragma once
// The sprint state of the player character, and the walking or sprinting
// speed it gives the PlayerMove on the same object.
//
// Walking to sprinting: "Sprint" pressed while "Vertical" is above 0.9 and the
// character stands on something; the sprint speed follows from the next frame
// and is set again every frame while sprinting. Sprinting to walking, with
// the walking speed at once: "Sprint" released, "Vertical" below 0.02,
// "Fire1" pressed or the left Shift key released.
#include "platform/audio/audio.h"
#include "platform/core/registry.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"

class PlayerMove;

class PlayerInputControllerC : public hs::Component {
    HS_COMPONENT(PlayerInputControllerC)
public:
    bool unableToMove = false;      // scene data; changes nothing
    hs::Ref<hs::Object> mainModel;  // scene data; not read
    float walkSpeed = 6;
    float sprintSpeed = 12;
    bool sprint = false;                          // read by PlayerAnimationC on the same object
    hs::Ref<hs::CharacterController> controller;  // on the same object, found at scene start
    float moveVertical = 0;                       // "Vertical" as read this frame
    const hs::SoundClip* WalkSound = nullptr;     // scene data; not played

    void Start() override;
    void Update() override;

private:
    void EndSprint();

    hs::Ref<PlayerMove> move_;
    hs::Input::Id vertical_ = 0, sprintButton_ = 0, fire_ = 0, leftShift_ = 0;
};
