#pragma once
// Footsteps: a step's sound every `stride` metres the walker covers on the
// ground, chosen by the surface under it (Surface::Under), through the
// object's audio source (spatial, so heard from where the feet are).
#include "platform/audio/audio.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

class Footsteps : public hs::Component {
    HS_COMPONENT(Footsteps)
public:
    const hs::SoundClip* grass = nullptr;
    const hs::SoundClip* wood = nullptr;
    const hs::SoundClip* tiles = nullptr;
    const hs::SoundClip* stone = nullptr;
    float stride = 0.8f;
    float volume = 0.6f;

    void OnEnable() override;
    void Update() override;

private:
    const hs::SoundClip* ClipFor(std::string_view kind) const;
    hs::Vec3 last_{0, 0, 0};
    float walked_ = 0;
};
