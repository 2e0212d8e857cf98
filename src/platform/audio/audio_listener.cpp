/*
 * Gives the shared Audio service the object's position and right direction on enable and in each
 * LateUpdate, and clears them on disable.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace hs {

HS_REGISTER(AudioListener, Component) {}

void AudioListener::Tell() {
    engine().audio().SetListener({object().position(), object().right()});
}

void AudioListener::OnDisable() { engine().audio().ClearListener(); }

}  // namespace hs
