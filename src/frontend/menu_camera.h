#pragma once
// The main menu's camera over the house: it faces `pivot` and drifts slowly
// to and fro about it (about the world's up axis), `sweep` degrees each way
// over `period` seconds of real time, so the view behind the menu is alive.
#include "platform/core/math.h"
#include "platform/core/registry.h"

class MenuCamera : public hs::Component {
    HS_COMPONENT(MenuCamera)
public:
    hs::Vec3 pivot{0, 0, 0};
    float sweep = 12;   // degrees
    float period = 40;  // seconds for a swing there and back

    void Start() override;
    void LateUpdate() override;

private:
    hs::Vec3 start_{0, 0, 0};  // where the scene placed the camera
    double t_ = 0;
};
