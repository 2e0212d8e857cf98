#include "platform/audio/audio_source.h"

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
    c.op("Play", &AudioSource::Play);
    c.op("Stop", &AudioSource::Stop);
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    LogLine("Cannot play a sound on the inactive audio source {}", object().Path());
    return false;
}

void AudioSource::PlayOneShot(const SoundClip* oneShot, float oneShotVolume) {
    if (CanPlay()) engine().audio().PlayOnce(oneShot, oneShotVolume * volume);
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    Stop();
    // An object on its way out starts nothing: a scene's copy of the music
    // player removes itself as it is created, before its clip would begin.
    if (!clip || object().destroyQueued()) return;
    playing_ = true;
    voice_ = engine().audio().Start(*clip, volume, loop);
    endsAt_ = engine().time().unscaledTime() + clip->seconds();
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    engine().audio().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return playing_ && (loop || engine().time().unscaledTime() < endsAt_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace hs
