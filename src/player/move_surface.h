#pragma once
// A turntable: the object spins about its own up axis at 20 degrees per second.
#include "platform/core/registry.h"

class MoveSurface : public hs::Component {
    HS_COMPONENT(MoveSurface)
public:
    static constexpr float kTurnSpeed = 20;  // degrees per second

    void Update() override;
};
