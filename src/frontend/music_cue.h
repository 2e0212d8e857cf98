#pragma once
// A theme for the music player when its object becomes active: a level
// zone's own theme (home, school or town), the success and failure jingles
// on their panels. The cue is given on the first frame the object is active
// in, so that the zones a level switches off as it starts never cue. Without
// a music player (a scene started on its own) the cue is silent.
#include "platform/audio/audio.h"
#include "platform/core/registry.h"

class MusicCue : public hs::Component {
    HS_COMPONENT(MusicCue)
public:
    const hs::SoundClip* music = nullptr;
    bool loop = true;

    void OnEnable() override { due_ = true; }
    void Update() override;

private:
    bool due_ = false;
};
