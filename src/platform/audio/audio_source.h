#pragma once
// A sound player on an object. One-shot sounds go to the engine's Audio
// service at the one-shot's volume times the source's; the source's own clip
// plays (looping if `loop`) from Play until Stop, or until its end when it
// does not loop. Play while playing starts the clip again. Sound runs in real
// time: a paused game does not hold a clip, so its end is in unscaled time.
//
// A `spatial` source is heard from where its object is: full within
// `minDistance` of the listener, fading out by `maxDistance`, panned to its
// side (audio.h, Place); its clip follows the object as it moves. `pitch`
// is the clip's playback rate (an engine rising with speed). CrossFade
// changes the clip without a break: the old one fades out as the new one
// fades in (the music between themes).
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
    bool spatial = false;
    float minDistance = 2;
    float maxDistance = 40;
    float pitch = 1;

    void PlayOneShot(const SoundClip* oneShot, float oneShotVolume = 1);
    void Play();
    void Stop();
    bool isPlaying() const;
    // Plays `next` (looping or not) in place of the clip, fading over `seconds`
    // of real time; nothing changes when `next` is already playing.
    void CrossFade(const SoundClip* next, float seconds, bool loopNext);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool CanPlay() const;  // logs when not
    Placement Where() const;
    void Send();  // the voices' volume, pan and pitch, when they changed

    bool playing_ = false;
    VoiceId voice_ = 0;
    double endsAt_ = 0;  // unscaled time at which a clip that does not loop is over
    // A cross-fade: the voice going out and how far through it is (1: none).
    VoiceId fading_ = 0;
    float fade_ = 1, fadeSeconds_ = 0;
    float sentVolume_ = -1, sentPan_ = 0, sentPitch_ = 1, sentFading_ = -1;
};

}  // namespace hs
