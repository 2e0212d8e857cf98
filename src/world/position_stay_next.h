#pragma once
// An arrival spot, waiting for the body whose object is named `name` (any
// tag). When the player is awaited (PlayerOn), its arrival gives back the
// on-screen joystick and applies the two object lists; otherwise the arrival
// sends Person2 off to Destination2 if it is still waiting (its walker
// switched off). Either way the arrival is turned, 2 s
// later, to face the way the spot faces; a later arrival within those 2 s
// replaces it, so both sequences turn the later one.
#include <string>
#include <vector>

#include "platform/core/registry.h"

class GameManager;

class PositionStayNext : public hs::Component {
    HS_COMPONENT(PositionStayNext)
public:
    std::string name;
    hs::Ref<hs::Object> Person2;       // a walker
    hs::Ref<hs::Object> Destination2;  // Person2's new destination
    hs::Ref<hs::Object> temp;          // the body that arrived last
    bool PlayerOn = false;
    std::vector<hs::Ref<hs::Object>> EnableObjects;
    std::vector<hs::Ref<hs::Object>> DisableObjects;
    hs::Ref<GameManager> GM;

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
    void Enables();
    void Disables();
    hs::Routine SetPosition();
};
