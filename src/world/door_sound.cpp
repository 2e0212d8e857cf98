/*
 * Detects a swing by comparing the leaf's local rotation between frames, and plays the clip only
 * on the change from still to moving.
 */
#include "world/door_sound.h"

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"

HS_REGISTER(DoorSound, hs::Component) { c.field("clip", &DoorSound::clip); }

namespace {
constexpr float kStill =
    0.9999999f;  // |cos| of half the turn in one frame below which a leaf moves
}

// Starting from the current pose keeps a turn made while disabled from sounding as a swing.
void DoorSound::OnEnable() {
    last_ = object().localRotation();
    swinging_ = false;
}

void DoorSound::Update() {
    const hs::Quat now = object().localRotation();
    // The absolute value matters because q and -q are the same rotation; the threshold is a turn
    // of about 0.05 degrees per frame.
    const bool moving = std::abs(glm::dot(now, last_)) < kStill;
    last_ = now;
    if (moving && !swinging_)
        if (auto* source = GetComponent<hs::AudioSource>(); source && source->isActiveAndEnabled())
            source->PlayOneShot(clip);
    swinging_ = moving;
}
