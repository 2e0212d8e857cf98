#pragma once
// A sound player on an object. One-shot sounds go to the engine's Audio
// service at the one-shot's volume times the source's; the source's own clip
// plays (looping if `loop`) from Play until Stop, or until its end when it
// does not loop. Play while playing starts the clip again. Sound runs in real
// time: a paused game does not hold a clip, so its end is in unscaled time.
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
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool CanPlay() const;  // logs when not
    bool playing_ = false;
    VoiceId voice_ = 0;
    double endsAt_ = 0;  // unscaled time at which a clip that does not loop is over
};

}  // namespace hs
