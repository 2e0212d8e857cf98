#pragma once
// A pick-up spot: the player walking in removes it. It is declared as a kind
// of GameManager but is not a level controller: it takes no part in the
// level's set-up, clock or outcome, and its inherited fields stay unset.
//
// The frame visits a component only for the steps its class defines, and the
// registry sees a step as defined when the class's own name for it is not
// Component's. The using-declarations below give PickMe back Component's
// names for every step the controller defines, so PickMe's registry entry
// lists only its trigger step: the controller's scene-start step, clock and
// destroy step are never run on it (and nothing is called in their place).
// GameManager keeps its lookups to its own kind (ownKindOnly), so neither
// GameManager::Find nor a scenario script's `GameManager` takes a PickMe for
// the level controller.
#include "level/game_manager.h"

class PickMe : public GameManager {
    HS_COMPONENT(PickMe)
public:
    using hs::Component::LateUpdate;
    using hs::Component::OnDestroy;
    using hs::Component::Start;

    hs::Ref<GameManager> GM;  // nothing sets or reads it

    void OnTriggerEnter(hs::Object& other) override;
};
