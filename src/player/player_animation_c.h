#pragma once
// Matches the player character's animation to the forward input, ground
// contact and sprint state, on an animation controller with flags
// (b_Animator) or on a clip player cross-faded by clip name.
//
// Each frame (not at game speed 0) "walk" and "run" are cleared (clip mode:
// the run clip is faded to); in the air nothing more happens. On the ground
// the first matching row of the table in Update decides. Nothing here clears
// "idle", and a playback speed set by a row stays until another row sets it.
#include <string>

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/core/registry.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"

class GameManager;

class PlayerInputControllerC;

class PlayerAnimationC : public hs::Component {
    HS_COMPONENT(PlayerAnimationC)
public:
    bool b_Animator = false;            // true: an animation controller; false: a clip player
    float runMaxAnimationSpeed = 1;     // applied at scene start (AnimationSpeedSet)
    float backMaxAnimationSpeed = 1;    // not read
    float sprintAnimationSpeed = 1.5f;  // not read: sprinting plays at kSprintSpeed
    hs::Ref<hs::Object> player;         // whose mover reports ground contact; unset: this object
    hs::Ref<hs::Object> mainModel;      // carries the controller or clip player; unset: this object
    std::string idle, walk, run;        // clip mode: the clips faded to
    std::string jump, die, attack;      // die is played by AnimPlay; jump and attack are not read
    hs::Ref<GameManager> GM;
    float moveVertical = 0;  // "Vertical" as read this frame

    static constexpr float kSprintSpeed = 1.5f;

    void Start() override;
    void Update() override;
    void AnimationSpeedSet();
    void AnimPlay();

private:
    hs::Animator& animator() const;
    hs::Animation& clips() const;
    hs::Ref<hs::CharacterController> ground_;
    hs::Ref<PlayerInputControllerC> sprint_;
    hs::Input::Id vertical_ = 0;
    int walkFlag_ = -1, runFlag_ = -1, idleFlag_ = -1;
};
