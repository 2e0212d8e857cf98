#pragma once
// The click of the front-end screens' buttons.
#include "platform/audio/audio.h"
#include "platform/core/component.h"

// Plays `clip` once at volume 0.8 through the audio source on `owner`'s object
// (which the screens' scenes give it).
void PlayButtonClick(const hs::Component& owner, const hs::SoundClip* clip);
