/*
 * Reads only which side of centre the slider is on, so a small push turns the player as fast as a
 * full one.
 */
#include "player/player_rotate.h"

#include "platform/core/object_moves.h"
#include "platform/ui/slider.h"

HS_REGISTER(PlayerRotate, hs::Component) {
    c.field("CurrentPlayer", &PlayerRotate::CurrentPlayer);
    c.op("abc", &PlayerRotate::abc);
}

namespace {
constexpr float kCentre = 0.5f;
}

void PlayerRotate::Start() { slider_ = GetComponent<hs::Slider>(); }

void PlayerRotate::Update() {
    const float s = slider_->value;
    // 0.5 is exact in a float, so the rest position can be tested with ==.
    if (s == kCentre) return;
    // Scaled by frame time: 1 degree in a 0.02 s frame.
    hs::TurnAboutOwnUp(*CurrentPlayer,
                       (s < kCentre ? -kTurnSpeed : kTurnSpeed) * time().deltaTime());
}

void PlayerRotate::abc() { slider_->SetValue(kCentre); }
