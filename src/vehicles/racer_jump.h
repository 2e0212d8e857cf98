#pragma once
// One runner of the race: it stands (its animation controller at speed 0.8)
// until RaceStarted, then plays "run_fwd" and runs straight ahead along its
// own forward axis at 5 units per second until it is switched off.
#include "platform/core/registry.h"

class RacerJump : public hs::Component {
    HS_COMPONENT(RacerJump)
public:
    bool run = false;

    static constexpr float kAnimationSpeed = 0.8f;
    static constexpr float kPace = 5;  // units per second

    void Start() override;
    void Update() override;
    void RaceStarted();
};
