#pragma once
// A trigger volume that knows the level controller but acts on nothing: the
// tag tests it once made on bodies staying in or leaving it have no effect,
// so it handles no trigger events. Scenes carry it as it is.
#include "platform/core/registry.h"

class GameManager;

class GetPlayer : public hs::Component {
    HS_COMPONENT(GetPlayer)
public:
    hs::Ref<GameManager> GM;

    void Start() override;
};
