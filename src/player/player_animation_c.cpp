/*
 * Picks one animation state a frame from the vertical axis, ground contact, the sprint flag and
 * the level number, then applies it to one of two back ends: an Animator with flags or an
 * Animation with named clips. Start must run first, since it fills in the default objects and
 * resolves the components, input ids and flag ids that Update uses. Update clears last frame's
 * movement, stops there in the air, and otherwise chooses a row and applies it.
 */
#include "player/player_animation_c.h"

#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/require.h"
#include "player/player_input_controller_c.h"

HS_REGISTER(PlayerAnimationC, hs::Component) {
    c.field("b_Animator", &PlayerAnimationC::b_Animator);
    c.field("runMaxAnimationSpeed", &PlayerAnimationC::runMaxAnimationSpeed);
    c.field("backMaxAnimationSpeed", &PlayerAnimationC::backMaxAnimationSpeed);
    c.field("sprintAnimationSpeed", &PlayerAnimationC::sprintAnimationSpeed);
    c.field("player", &PlayerAnimationC::player);
    c.field("mainModel", &PlayerAnimationC::mainModel);
    c.field("idle", &PlayerAnimationC::idle);
    c.field("walk", &PlayerAnimationC::walk);
    c.field("run", &PlayerAnimationC::run);
    c.field("jump", &PlayerAnimationC::jump);
    c.field("die", &PlayerAnimationC::die);
    c.field("attack", &PlayerAnimationC::attack);
    c.field("GM", &PlayerAnimationC::GM);
    c.field("moveVertical", &PlayerAnimationC::moveVertical);
    c.op("AnimationSpeedSet", &PlayerAnimationC::AnimationSpeedSet);
    c.op("AnimPlay", &PlayerAnimationC::AnimPlay);
}

// Both accessors look the component up on each call, so a changed mainModel takes effect at once;
// call only the one that matches b_Animator.
hs::Animator& PlayerAnimationC::animator() const { return hs::Require<hs::Animator>(*mainModel); }
hs::Animation& PlayerAnimationC::clips() const { return hs::Require<hs::Animation>(*mainModel); }

void PlayerAnimationC::Start() {
    GM = GameManager::Find(engine().world());
    // The defaults come before everything that goes through player or mainModel: the ground lookup
    // below and AnimationSpeedSet at the end.
    if (!player) player = &object();
    if (!mainModel) mainModel = &object();
    ground_ = player->GetComponent<hs::CharacterController>();
    // Taken from this object, even when `player` names another one for the ground contact.
    sprint_ = GetComponent<PlayerInputControllerC>();
    vertical_ = engine().input().Axis("Vertical");
    // Flag ids exist only in controller mode. In clip mode they stay -1 and are never handed to an
    // Animator.
    if (b_Animator) {
        hs::Animator& a = animator();
        walkFlag_ = a.FlagId("walk");
        runFlag_ = a.FlagId("run");
        idleFlag_ = a.FlagId("idle");
    }
    AnimationSpeedSet();
}

void PlayerAnimationC::AnimationSpeedSet() {
    if (b_Animator)
        animator().speed = runMaxAnimationSpeed;
    else
        clips().SetSpeed(run, runMaxAnimationSpeed);
}

void PlayerAnimationC::AnimPlay() {
    hs::LogLine("kjas");
    clips().Play(die);
}

void PlayerAnimationC::Update() {
    // A paused game returns before the clearing, so the pose and moveVertical stay as they were.
    if (time().timeScale() == 0) return;
    if (b_Animator) {
        hs::Animator& a = animator();
        a.SetBool(runFlag_, false);
        a.SetBool(walkFlag_, false);
    } else {
        clips().CrossFade(run);
    }
    const float v = engine().input().GetAxis(vertical_);
    moveVertical = v;
    // collisionFlags is a set of bits, so only the "below" bit is tested. Returning here leaves a
    // character in the air with "walk" and "run" cleared.
    if (!(ground_->collisionFlags & hs::kCollidedBelow)) return;

    // One row of the table: the flag raised and the playback speed set in
    // controller mode ("walk" and "run" were cleared above), the clip faded
    // to in clip mode.
    struct Row {
        int flag;
        float speed;  // kKeep: unchanged
        // A reference to one of the component's own strings, which outlive the row, so no string
        // is copied each frame.
        const std::string& clip;
    };
    constexpr float kKeep = -1;
    const bool sprinting = sprint_->sprint;
    // On these two levels full forward input leaves the playback speed alone, and sprinting raises
    // "run" instead of a faster "walk".
    const bool runLevel = GM->Level == 8 || GM->Level == 16;
    // The first match wins. An input of 0.5 gives "walk" at the current speed; 1 while sprinting
    // gives "walk" at 1.5 on level 3 but "run" at the current speed on level 8; -0.5 raises "walk"
    // in controller mode but fades to the idle clip in clip mode.
    const Row row = [&]() -> Row {
        if (0.01f < v && v < 0.9f) return {walkFlag_, kKeep, walk};
        if (v > 0.9f && sprinting)
            return runLevel ? Row{runFlag_, kKeep, run} : Row{walkFlag_, kSprintSpeed, run};
        if (v > 0.9f) return runLevel ? Row{walkFlag_, kKeep, walk} : Row{walkFlag_, 1, walk};
        if (double(v) < -0.01) return {walkFlag_, kKeep, idle};
        return {idleFlag_, kKeep, idle};
    }();
    if (!b_Animator) {
        clips().CrossFade(row.clip);
        return;
    }
    hs::Animator& a = animator();
    a.SetBool(row.flag, true);
    // kKeep is negative, which no row uses as a real speed, so it can mark "leave it".
    if (row.speed != kKeep) a.speed = row.speed;
}
