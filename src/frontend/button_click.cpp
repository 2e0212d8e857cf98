/*
 * Looks up the owner's audio source on each click, so callers need to keep only the clip.
 */
#include "frontend/button_click.h"

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"

void PlayButtonClick(const hs::Component& owner, const hs::SoundClip* clip) {
    hs::Ref<hs::AudioSource> source = owner.GetComponent<hs::AudioSource>();
    source->PlayOneShot(clip, 0.8f);
}
