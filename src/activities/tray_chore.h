#pragma once
// What the two tray chores share: picking a tray up or putting it down
// (the carrying pose, the "tray" flag of the character's Animator) and the
// two object lists switched when the chore is done. PickTray serves the
// player, OtherPickTray one named character.
#include <vector>

#include "platform/core/registry.h"

// Switches the carrying pose of a character on or off.
void SetCarryingPose(const hs::Object& character, bool carrying);

class TrayChore : public hs::Component {
    HS_COMPONENT(TrayChore)
public:
    std::vector<hs::Ref<hs::Object>> EnableObjects;
    std::vector<hs::Ref<hs::Object>> DisableObjects;  // after EnableObjects
    float DelayTime = 0;
    bool DropTray = false;  // set: the tray is put down; clear: picked up

    void Enables();
    void Disables();
};
