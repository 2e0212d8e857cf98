#pragma once
// A time bonus: the player walking in adds 10 s to the level clock, and the
// bonus removes itself. Its GM is set in the scene, not looked up.
#include "platform/core/registry.h"

class GameManager;

class TriggerOff : public hs::Component {
    HS_COMPONENT(TriggerOff)
public:
    hs::Ref<GameManager> GM;

    void OnTriggerEnter(hs::Object& other) override;
};
