/*
 * Moves a runner by setting its position directly, with `run` holding it still until RaceStarted.
 */
#include "vehicles/racer_jump.h"

#include "platform/anim/animator.h"
#include "platform/core/require.h"

HS_REGISTER(RacerJump, hs::Component) {
    c.field("run", &RacerJump::run);
    c.op("RaceStarted", &RacerJump::RaceStarted);
}

void RacerJump::Start() { hs::Require<hs::Animator>(object()).speed = kAnimationSpeed; }

void RacerJump::RaceStarted() {
    run = true;
    hs::Require<hs::Animator>(object()).Play("run_fwd");
}

void RacerJump::Update() {
    if (!run) return;
    // Scaled by frame time: a 0.02 s frame moves it 5 * 0.02 = 0.1 units.
    object().SetPosition(object().position() + object().forward() * (kPace * time().deltaTime()));
}
