#pragma once
// Where the game is heard from: put on the camera. Each frame an active
// listener tells the Audio service its place and its right hand, by which
// spatial sources are placed (audio_source.h). With none, every sound is
// heard in the middle at its own volume.
#include "platform/core/component.h"

namespace hs {

class AudioListener : public Component {
    HS_COMPONENT(AudioListener)
public:
    void OnEnable() override { Tell(); }
    void LateUpdate() override { Tell(); }
    void OnDisable() override;

private:
    void Tell();
};

}  // namespace hs
