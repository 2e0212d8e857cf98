/*
 * Translates a slider and two keys into three animation flags on whichever player CurrentPlayer
 * names. Start finds the slider and key ids; LateUpdate then fetches the animator, applies the
 * slider and lets the keys override it for that frame. The flag ids are cached, so animator() has
 * to be called before SetFlags uses them. The run mode lives in GameManager::Run and is shared by
 * all instances.
 */
#include "player/player_control.h"

#include "level/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/class_wide.h"
#include "platform/core/engine.h"
#include "platform/core/scene_access.h"
#include "platform/ui/slider.h"

HS_CLASS_WIDE(PlayerControl, stopControls);
HS_REGISTER(PlayerControl, hs::Component) {
    c.field("walk", &PlayerControl::walk);
    c.field("run", &PlayerControl::run);
    c.field("CurrentPlayer", &PlayerControl::CurrentPlayer);
    c.op("RunFast", &PlayerControl::RunFast);
    c.op("abc", &PlayerControl::abc);
}

namespace {
constexpr float kCentre = 0.5f;
constexpr float kRunSpeed = 1.6f;
}  // namespace

void PlayerControl::Start() {
    slider_ = GetComponent<hs::Slider>();
    hs::Input& in = engine().input();
    s_ = in.Key("S");
    w_ = in.Key("W");
}

hs::Animator& PlayerControl::animator() {
    // The player may be inactive (in the car): its controller still takes flags.
    hs::Animator* a = &hs::AnimatorOf(*CurrentPlayer);
    // Ids are looked up again when either the animator or its controller changes, because
    // PlayerSlider can re-aim CurrentPlayer and an animator can be given another controller; old
    // ids could then name the wrong flags.
    if (flagsOf_.get() != a || flagsSet_ != a->controller) {
        flagsOf_ = a;
        flagsSet_ = a->controller;
        walkFlag_ = a->FlagId("walk");
        backFlag_ = a->FlagId("back");
        runFlag_ = a->FlagId("run");
    }
    return *a;
}

void PlayerControl::SetFlags(hs::Animator& a, bool walkOn, bool backOn, bool runOn) const {
    a.SetBool(walkFlag_, walkOn);
    a.SetBool(backFlag_, backOn);
    a.SetBool(runFlag_, runOn);
}

void PlayerControl::RunFast() { GameManager::Run = !GameManager::Run; }

void PlayerControl::abc() {}

void PlayerControl::LateUpdate() {
    if (stopControls) return;
    hs::Animator& a = animator();
    const bool runMode = GameManager::Run;
    const float s = slider_->value;
    if (s < kCentre) {
        SetFlags(a, false, true, false);
    } else if (s > kCentre) {
        // "run" is not touched here, so a run begun with W goes on while the slider is held
        // forwards. At 0.8 this sets "walk", clears "back" and plays at 1.6 in run mode or 1
        // outside it.
        a.SetBool(walkFlag_, true);
        a.SetBool(backFlag_, false);
        a.speed = runMode ? kRunSpeed : 1;
    }
    const hs::Input& in = engine().input();
    // Runs after the slider so that a key press wins in its frame. S is tested first and wins when
    // both go down together.
    if (in.GetKeyDown(s_))
        SetFlags(a, false, true, false);
    else if (in.GetKeyDown(w_))
        SetFlags(a, !runMode, false, runMode);  // the speed stays as it was
    // Tested last, so a key pressed and released within one frame ends with the flags off.
    if (in.GetKeyUp(s_) || in.GetKeyUp(w_)) SetFlags(a, false, false, false);
}
