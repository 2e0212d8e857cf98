#pragma once
// The pick-up zone of the school run: the car is braked, the driving
// controls hidden and the people waiting there (Greeters) wave; 2 s later the screen fades, the
// scene is rearranged (the zone's lists shown and hidden), the car is released and, unless the zone
// says ControlStop, the driving controls and the zone's message come back;
// then the next goal shows. The zone fires once, and only for the car: the
// father walking in on foot changes nothing.
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "platform/ui/label.h"

class GameManager;

class PickKids : public hs::Component {
    HS_COMPONENT(PickKids)
public:
    hs::Ref<hs::Object> Next;  // the next goal
    hs::Ref<GameManager> GM;
    hs::Ref<hs::Label> addedText;  // the message line
    std::string Statement;         // this stop's message
    bool ControlStop = false;      // the controls and the message stay hidden after the stop
    std::vector<hs::Ref<hs::Object>> Enables;
    std::vector<hs::Ref<hs::Object>> Disables;
    std::vector<hs::Ref<hs::Object>> Greeters;  // each with an Animator that has a "Wave" state

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
    hs::Routine PickingKids();
    void EnableObjects();
    void DisableObjects();
};
