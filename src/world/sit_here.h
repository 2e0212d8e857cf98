#pragma once
// A seat for the player: arriving ("Player") puts the player exactly on the
// seat, facing its way, and hides the walking control set (the joystick stays
// as it was). With both a standing and a seated figure set, the figures are
// swapped; otherwise the player's Animator plays the state named by `anim`.
// Nothing here stands the player up again.
#include <string>

#include "platform/core/registry.h"

class GameManager;

class SitHere : public hs::Component {
    HS_COMPONENT(SitHere)
public:
    std::string anim;  // an animation clip field: only its name is used, as a state
    hs::Ref<GameManager> GM;
    hs::Ref<hs::Object> offObj;  // optional: deactivated on arrival, with onObj
    hs::Ref<hs::Object> onObj;   // optional: activated on arrival, with offObj

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
};
