#pragma once
// A door leaf's sound: `clip` plays through the leaf's audio source each time
// the leaf starts to swing, opening or closing, whatever swings it.
#include "platform/audio/audio.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

class DoorSound : public hs::Component {
    HS_COMPONENT(DoorSound)
public:
    const hs::SoundClip* clip = nullptr;

    void OnEnable() override;
    void Update() override;

private:
    hs::Quat last_{1, 0, 0, 0};
    bool swinging_ = false;
};
