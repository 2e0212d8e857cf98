#pragma once
// A sound player on an object. One-shot sounds go to the engine's Audio
// service at the one-shot's volume times the source's; the source's own clip
// plays (looping if `loop`) between Play and Stop. Only the playing state is
// kept for now, for the output backend to follow; with no clip lengths known
// yet, a clip that does not loop also counts as playing until Stop.
//
// Like any sound player, a source that is not active and enabled plays
// nothing: one-shots are dropped with a log line, and `playOnAwake` starts
// the clip each time the source becomes active and enabled.
#include "platform/audio/audio.h"
#include "platform/core/component.h"

namespace hs {

class AudioSource : public Component {
    HS_COMPONENT(AudioSource)
public:
    const SoundClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    void PlayOneShot(const SoundClip* oneShot, float oneShotVolume = 1);
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay() const;  // logs when not
    bool playing_ = false;
};

}  // namespace hs
