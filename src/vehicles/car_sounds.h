#pragma once
// The car's sounds through its audio source (spatial, its clip the engine's
// loop): the engine runs while the car is driven, its pitch rising with the
// speed from `idlePitch` at rest to `topPitch` at `topSpeed`; the tyres
// squeal when it slows hard from speed; the "Horn" button sounds the horn
// while the car is driven.
#include "platform/audio/audio.h"
#include "platform/core/registry.h"
#include "platform/input/input.h"

class CarSounds : public hs::Component {
    HS_COMPONENT(CarSounds)
public:
    const hs::SoundClip* horn = nullptr;
    const hs::SoundClip* tyres = nullptr;
    float idlePitch = 0.7f;
    float topPitch = 2.2f;
    float topSpeed = 20;    // m/s
    float squealAt = 7;     // m/s per second of slowing down
    float squealSpeed = 5;  // m/s: slower than this the tyres stay quiet

    void Awake() override;
    void Update() override;

private:
    hs::Input::Id hornButton_ = 0;
    float lastSpeed_ = 0;
    float quietFor_ = 0;  // seconds until the tyres may squeal again
};
