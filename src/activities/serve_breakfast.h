#pragma once
// Serving breakfast: the player walking in takes the carrying pose and plays
// the serving state `anim` (when set), the served tray shows, the carried tray and the item go, the
// next goal shows, and the volume is removed: it fires on the first entry only.
#include <string>

#include "platform/core/registry.h"

class ServeBreakfast : public hs::Component {
    HS_COMPONENT(ServeBreakfast)
public:
    hs::Ref<hs::Object> Player;       // the body that entered
    std::string anim;                 // a state of the player's Animator; empty: none
    hs::Ref<hs::Object> destination;  // not read
    hs::Ref<hs::Object> EnableTray;   // the served tray
    hs::Ref<hs::Object> DisbaleTray;  // the carried tray
    hs::Ref<hs::Object> ItemOff;
    hs::Ref<hs::Object> Next;

    void OnTriggerEnter(hs::Object& other) override;
};
