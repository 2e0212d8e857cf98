#pragma once
// The forward/back slider control of the walking controls: after every
// frame it sets the walking flags of the current player's animation
// controller from the slider on its own object and from the keys S and W,
// and it owns the run toggle (the level controller's class-wide Run).
//
// Slider below 0.5: walking back; above: walking forwards, at playback speed
// 1.6 in run mode and 1 otherwise; exactly 0.5 leaves the flags alone. S
// pressed walks back; otherwise W pressed sets "run" in run mode and "walk"
// outside it. S or W released clears all three flags.
#include "platform/core/registry.h"
#include "platform/input/input.h"

namespace hs {
class Animator;
struct AnimationSet;
class Slider;
}  // namespace hs

class PlayerControl : public hs::Component {
    HS_COMPONENT(PlayerControl)
public:
    bool walk = false;                  // not read
    bool run = false;                   // not read
    hs::Ref<hs::Object> CurrentPlayer;  // whose animation controller gets the flags
    // While set, no PlayerControl acts and MoveMouse does not turn. Kept
    // across scene changes; nothing in the game sets it.
    static inline bool stopControls = false;

    void Start() override;
    void LateUpdate() override;
    void RunFast();  // toggles the run mode
    void abc();      // does nothing

private:
    // The current player's animation controller, with the ids of its flags.
    hs::Animator& animator();
    void SetFlags(hs::Animator& a, bool walkOn, bool backOn, bool runOn) const;

    hs::Ref<hs::Slider> slider_;
    hs::Input::Id s_ = 0, w_ = 0;
    hs::Ref<hs::Animator> flagsOf_;
    const hs::AnimationSet* flagsSet_ = nullptr;
    int walkFlag_ = -1, backFlag_ = -1, runFlag_ = -1;
};
