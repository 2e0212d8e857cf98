#pragma once
// The house's main door. While the player stands in its trigger volume the
// leaf (HouseDoor, whose Animator has the flag "open") opens if the level has
// unlocked the door, and otherwise the level controller's locked-door panel
// is shown, again at every physics step. Other characters open it whether it
// is locked or not. Leaving closes it, except that a player leaving a locked
// door leaves the leaf alone.
#include "platform/core/registry.h"
#include "platform/core/scene_access.h"

class GameManager;

class MainDoor : public hs::Component {
    HS_COMPONENT(MainDoor)
public:
    hs::Ref<hs::Object> HouseDoor;
    bool UnLocked = false;  // set in the scene or by the level start, never cleared
    hs::Ref<GameManager> GM;

    void Start() override;
    void OnTriggerStay(hs::Object& other) override;
    void OnTriggerExit(hs::Object& other) override;

private:
    hs::AnimatorFlag open_;  // HouseDoor's "open"
};
