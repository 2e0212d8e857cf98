/*
 * Turns the car controller's state and speed into engine, tyre and horn sounds, comparing each
 * frame's speed with the one kept from the frame before.
 */
#include "vehicles/car_sounds.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/packages/car/car_controller.h"

HS_REGISTER(CarSounds, hs::Component) {
    c.field("horn", &CarSounds::horn);
    c.field("tyres", &CarSounds::tyres);
    c.field("idlePitch", &CarSounds::idlePitch);
    c.field("topPitch", &CarSounds::topPitch);
    c.field("topSpeed", &CarSounds::topSpeed);
    c.field("squealAt", &CarSounds::squealAt);
    c.field("squealSpeed", &CarSounds::squealSpeed);
}

void CarSounds::Awake() { hornButton_ = engine().input().Button("Horn"); }

void CarSounds::Update() {
    auto* car = GetComponent<hs::CarController>();
    auto* source = GetComponent<hs::AudioSource>();
    if (!car || !source || !source->isActiveAndEnabled()) return;
    const bool driven = car->enabled();
    // Acts only when the two disagree, so the loop is not restarted every frame.
    if (driven != source->isPlaying()) {
        if (driven)
            source->Play();
        else
            source->Stop();
    }
    const float speed = std::abs(car->speed);
    const float dt = engine().time().deltaTime();
    // With the defaults, 10 m/s gives 0.7 + 1.5 * 0.5 = 1.45, and anything above 20 m/s stays at
    // 2.2. The 0.1 floor keeps a zero topSpeed from dividing by zero.
    source->pitch =
        idlePitch + (topPitch - idlePitch) * std::min(1.0f, speed / std::max(topSpeed, 0.1f));
    quietFor_ = std::max(0.0f, quietFor_ - dt);
    // Dropping from 10 to 9.8 m/s in 0.02 s is 10 m/s per second, above the default 7, so the
    // tyres squeal, then hold off for a second.
    if (driven && dt > 0 && quietFor_ <= 0 && lastSpeed_ > squealSpeed &&
        (lastSpeed_ - speed) / dt > squealAt) {
        source->PlayOneShot(tyres);
        quietFor_ = 1;
    }
    lastSpeed_ = speed;
    if (driven && engine().input().GetButtonDown(hornButton_)) source->PlayOneShot(horn);
}
