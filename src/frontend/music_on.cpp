/*
 * Keeps one music object across scene changes and lets later copies pass their theme to it.
 */
#include "frontend/music_on.h"

#include "platform/audio/audio_source.h"
#include "platform/core/class_wide.h"
#include "platform/core/world.h"

HS_CLASS_WIDE(MusicOn, instance);
HS_REGISTER(MusicOn, hs::Component) {}

void MusicOn::Play(const hs::SoundClip* theme, bool loop) {
    if (auto* source = GetComponent<hs::AudioSource>())
        source->CrossFade(theme, kFadeSeconds, loop);
}

void MusicOn::Awake() {
    if (instance && instance.get() != this) {
        // The clip is read and handed over before this object is destroyed. A copy without a clip
        // leaves the current music playing.
        if (auto* mine = GetComponent<hs::AudioSource>(); mine && mine->clip)
            instance->Play(mine->clip, true);
        object().world().Destroy(&object());
        return;
    }
    instance = this;
    object().persistent = true;
}
