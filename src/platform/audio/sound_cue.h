#pragma once
// A sound for a moment the scene shows: `clip` plays once each time the
// object becomes active (a goal's banner, the eye-blink's lids), through the
// object's audio source when it has one (so that it can be placed), else
// straight to the Audio service.
#include "platform/audio/audio.h"
#include "platform/core/component.h"

namespace hs {

class SoundCue : public Component {
    HS_COMPONENT(SoundCue)
public:
    const SoundClip* clip = nullptr;
    float volume = 1;

    void OnEnable() override;
};

}  // namespace hs
