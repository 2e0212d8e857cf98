#pragma once
// A burst tyre on the road: when the player's car enters the trigger volume
// (the father on foot changes nothing), the car is braked hard (drag 5), the driving controls are
// taken away and a cut-away camera replaces the car camera; 4 seconds later
// CarDekho gives the car camera back, shows the mission's Next step and
// removes the trigger. Driving does not resume here.
#include "platform/core/registry.h"

class GameManager;

class TyreBurst : public hs::Component {
    HS_COMPONENT(TyreBurst)
public:
    hs::Ref<GameManager> GM;
    hs::Ref<hs::Object> CutCamera;
    hs::Ref<hs::Object> Next;

    static constexpr float kBurstDrag = 5;
    static constexpr double kCutAway = 4;  // seconds of game time

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
    void CarDekho();  // reached by the delayed call "CarDekho"
};
