/*
 * Plays its clip once per enabling; an active source scales it by its own volume and placement,
 * while without one, or with a disabled one, it plays in the middle at the cue's volume.
 */
#include "platform/audio/sound_cue.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace hs {

HS_REGISTER(SoundCue, Component) {
    c.field("clip", &SoundCue::clip);
    c.field("volume", &SoundCue::volume);
}

void SoundCue::OnEnable() {
    if (auto* source = GetComponent<AudioSource>(); source && source->isActiveAndEnabled())
        source->PlayOneShot(clip, volume);
    else
        engine().audio().PlayOnce(clip, volume);
}

}  // namespace hs
