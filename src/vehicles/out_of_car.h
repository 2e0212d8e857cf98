#pragma once
// A drive waypoint: a trigger volume on the road that, when a body tagged
// "Player" enters it, shows its Next object (if set) and removes itself.
#include "platform/core/registry.h"

class GameManager;

class OutOfCar : public hs::Component {
    HS_COMPONENT(OutOfCar)
public:
    hs::Ref<GameManager> GM;   // found at scene start; not otherwise used
    hs::Ref<hs::Object> Next;  // optional

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
};
