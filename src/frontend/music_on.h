#pragma once
// The one music player of the run. The first music object created keeps
// itself across scene changes; a later scene's copy (the main menu's, when
// the menu opens again) removes itself as it is created, so the track plays
// on without a break, and hands its own theme to the player, which
// cross-fades to it (back to the menu's theme after a level). The track
// itself belongs to the object's audio source, set up in the scene.
#include "platform/audio/audio.h"
#include "platform/core/registry.h"

class MusicOn : public hs::Component {
    HS_COMPONENT(MusicOn)
public:
    static constexpr float kFadeSeconds = 1.5f;
    static inline hs::Ref<MusicOn> instance;  // empty until the first one is created
    static MusicOn* Instance() { return instance.get(); }

    // Cross-fades the music to `theme` (once through, unless `loop`).
    void Play(const hs::SoundClip* theme, bool loop);

    void Awake() override;
};
