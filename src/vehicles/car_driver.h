#pragma once
// The father at the car's wheel: `figure` (a seated figure under the car)
// shows while the car is driven, that is while its controller is on and the
// father on foot is away, dressed as the father of the shop's selection and
// in its Animator's "Drive" state. Without a level's GameManager it stays
// hidden.
#include "platform/core/registry.h"

class GameManager;

class CarDriver : public hs::Component {
    HS_COMPONENT(CarDriver)
public:
    hs::Ref<hs::Object> figure;
    hs::Ref<GameManager> GM;

    void Start() override;
    void Update() override;

private:
    void Dress(const hs::Object& father);
};
