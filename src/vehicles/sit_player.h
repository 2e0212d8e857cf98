#pragma once
// The car-door zone: a trigger volume beside the car that shows the level
// controller's get-in button while a body tagged "Player" stays in it (every
// physics step) and hides it when that body leaves. CarPlayer switches the
// zone off once the player is in.
#include "platform/core/registry.h"

class GameManager;

class SitPlayer : public hs::Component {
    HS_COMPONENT(SitPlayer)
public:
    hs::Ref<GameManager> GM;

    void Start() override;
    void OnTriggerStay(hs::Object& other) override;
    void OnTriggerExit(hs::Object& other) override;
};
