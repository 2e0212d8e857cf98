/*
 * Turns a source's fields and its object's place into calls on the Audio service. Play and
 * CrossFade start a voice and note what the output was told; LateUpdate then moves any fade on and
 * lets Send pass on what has changed since. During a cross-fade two voices are held, voice_ coming
 * in and fading_ going out, and Stop ends both. One-shots get their volume and pan when played and
 * are not followed afterwards.
 */
#include "platform/audio/audio_source.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace hs {

HS_REGISTER(AudioSource, Component) {
    c.field("clip", &AudioSource::clip);
    c.field("volume", &AudioSource::volume);
    c.field("loop", &AudioSource::loop);
    c.field("playOnAwake", &AudioSource::playOnAwake);
    c.field("spatial", &AudioSource::spatial);
    c.field("minDistance", &AudioSource::minDistance);
    c.field("maxDistance", &AudioSource::maxDistance);
    c.field("pitch", &AudioSource::pitch);
    c.op("Play", &AudioSource::Play);
    c.op("Stop", &AudioSource::Stop);
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    LogLine("Cannot play a sound on the inactive audio source {}", object().Path());
    return false;
}

// A source that is not spatial, or a game with no listener, gets the default placement: gain 1 and
// pan 0.
Placement AudioSource::Where() const {
    const auto& listener = engine().audio().listener();
    if (!spatial || !listener) return {};
    return Place(*listener, object().position(), minDistance, maxDistance);
}

void AudioSource::PlayOneShot(const SoundClip* oneShot, float oneShotVolume) {
    if (!CanPlay()) return;
    const Placement p = Where();
    engine().audio().PlayOnce(oneShot, oneShotVolume * volume * p.gain, p.pan);
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    // Runs before the clip is checked, so Play with no clip still ends what was sounding. It also
    // sets fade_ back to 1, without which Send would scale the new voice by an unfinished fade.
    Stop();
    // An object on its way out starts nothing: a scene's copy of the music
    // player removes itself as it is created, before its clip would begin.
    if (!clip || object().destroyQueued()) return;
    playing_ = true;
    const Placement p = Where();
    voice_ = engine().audio().Start(*clip, volume * p.gain, loop);
    // These match what Start gave the output, which takes no pan or pitch. The Send below
    // therefore calls SetVoice just when pan or pitch differs from 0 and 1.
    sentVolume_ = volume * p.gain, sentPan_ = 0, sentPitch_ = 1;
    endsAt_ = engine().time().unscaledTime() + clip->seconds();
    Send();
}

void AudioSource::CrossFade(const SoundClip* next, float seconds, bool loopNext) {
    if (next == clip && loopNext == loop && isPlaying()) return;
    if (!CanPlay()) return;
    if (fading_) engine().audio().Stop(fading_);  // a fade still going: its old voice goes now
    // The current voice is handed over, not stopped, so it sounds on while the new one comes in.
    fading_ = playing_ ? voice_ : 0;
    playing_ = false;
    voice_ = 0;
    clip = next;
    loop = loopNext;
    fade_ = seconds > 0 ? 0 : 1;
    fadeSeconds_ = seconds;
    if (!clip) {
        fade_ = 1;
        if (fading_) engine().audio().Stop(fading_);
        fading_ = 0;
        return;
    }
    playing_ = true;
    // Starts at volume 0, so that the new clip is not heard at full level before Send applies the
    // fade.
    voice_ = engine().audio().Start(*clip, 0, loop);
    sentVolume_ = 0, sentPan_ = 0, sentPitch_ = 1, sentFading_ = -1;
    endsAt_ = engine().time().unscaledTime() + clip->seconds();
    Send();
}

void AudioSource::LateUpdate() {
    if (fade_ < 1) {
        // CrossFade sets fade_ below 1 only for a positive length, so this does not divide by
        // zero. A frame of 0.5 s in a 2 s fade adds 0.25.
        fade_ = std::min(1.0f, fade_ + engine().time().unscaledDeltaTime() / fadeSeconds_);
        if (fade_ >= 1 && fading_) {
            engine().audio().Stop(fading_);
            fading_ = 0;
        }
    }
    if (playing_) Send();
}

void AudioSource::Send() {
    const Placement p = Where();
    // Equal power across the fade, so that the music does not dip halfway.
    const float in = fade_ < 1 ? std::sin(fade_ * 1.5707964f) : 1;
    // Halfway through a fade, `in` is about 0.71 and the old voice's cosine is the same, so their
    // squares add up to 1.
    const float v = volume * p.gain * in;
    Audio& audio = engine().audio();
    if (v != sentVolume_ || p.pan != sentPan_ || pitch != sentPitch_) {
        audio.SetVoice(voice_, v, p.pan, pitch);
        sentVolume_ = v, sentPan_ = p.pan, sentPitch_ = pitch;
    }
    if (fading_) {
        const float out = volume * std::cos(fade_ * 1.5707964f);
        if (out != sentFading_) audio.SetVoice(fading_, out, 0, 1);
        sentFading_ = out;
    }
}

void AudioSource::Stop() {
    // Comes before the playing_ check, so that an outgoing voice is ended even when no clip is
    // current.
    if (fading_) engine().audio().Stop(fading_);
    fading_ = 0;
    fade_ = 1;
    if (!playing_) return;
    playing_ = false;
    engine().audio().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    // playing_ stays true after a clip that does not loop runs out, so its end is told by the
    // clock.
    return playing_ && (loop || engine().time().unscaledTime() < endsAt_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace hs
