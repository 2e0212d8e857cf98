#pragma once
// The one music player of the run. The first music object created keeps
// itself across scene changes; a later scene's copy (the main menu's, when
// the menu opens again) removes itself as it is created, so the track plays
// on without a break. The track itself belongs to the object's audio source,
// set up in the scene; this class never starts or stops it.
#include "platform/core/registry.h"

class MusicOn : public hs::Component {
    HS_COMPONENT(MusicOn)
public:
    static inline hs::Ref<MusicOn> instance;  // empty until the first one is created
    static MusicOn* Instance() { return instance.get(); }

    void Awake() override;
};
