/*
 * Swings the camera about a fixed point on a sine of real elapsed time.
 */
#include "frontend/menu_camera.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/engine.h"
#include "platform/core/object.h"

HS_REGISTER(MenuCamera, hs::Component) {
    c.field("pivot", &MenuCamera::pivot);
    c.field("sweep", &MenuCamera::sweep);
    c.field("period", &MenuCamera::period);
}

void MenuCamera::Start() {
    start_ = object().position();
    t_ = 0;
    LateUpdate();
}

void MenuCamera::LateUpdate() {
    t_ += engine().time().unscaledDeltaTime();
    // The lower limit of 1 keeps a zero period from dividing by zero. With period 40, 10 seconds
    // give a quarter turn of phase, the full sweep to one side.
    const float phase = float(t_ / std::max(period, 1.0f)) * 2 * glm::pi<float>();
    const float angle = -glm::radians(sweep * std::sin(phase));
    // Turned from the starting place each frame, so rounding errors do not build up.
    const hs::Vec3 at = pivot + glm::angleAxis(angle, hs::Vec3(0, 1, 0)) * (start_ - pivot);
    object().SetPosition(at);
    object().SetRotation(hs::QuatLookRotation(pivot - at));
}
