#pragma once
// The turning slider control of the walking controls: while the slider on
// its own object is left of centre the current player turns left, right of
// centre right, at 50 degrees per second; at the centre it stands.
#include "platform/core/registry.h"

namespace hs {
class Slider;
}

class PlayerRotate : public hs::Component {
    HS_COMPONENT(PlayerRotate)
public:
    hs::Ref<hs::Object> CurrentPlayer;  // the character turned

    static constexpr float kTurnSpeed = 50;  // degrees per second

    void Start() override;
    void Update() override;
    void abc();  // centres the slider, so turning stops (bound to its release)

private:
    hs::Ref<hs::Slider> slider_;
};
