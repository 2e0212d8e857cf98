#pragma once
// A trigger volume that ends a level after a time skip: when the player
// enters, the controls go, an eye blink shows the caption, two seconds later
// the listed objects are switched on and off under the closed eyelids, and
// twelve seconds after entry the level is complete.
#include <string>
#include <vector>

#include "platform/core/registry.h"

class GameManager;

class UseEyeCut : public hs::Component {
    HS_COMPONENT(UseEyeCut)
public:
    hs::Ref<GameManager> GM;
    std::vector<hs::Ref<hs::Object>> EnableObjects;
    std::vector<hs::Ref<hs::Object>> DisableObjects;
    std::string Statement;  // the caption
    float Time = 0;         // the caption's seconds

    void Start() override;
    // Each entry of a body tagged "Player" starts its own sequence.
    void OnTriggerEnter(hs::Object& other) override;
    hs::Routine EnablesDisables();
};
