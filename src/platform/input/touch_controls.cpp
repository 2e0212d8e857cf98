/*
 * Turns pointer positions and presses on interface widgets into the touch device's shares in the
 * mixer. OnEnable has to come before the writes, as it resolves the ids they use. OnDisable lets
 * go, so a widget disabled in mid-press leaves nothing held.
 */
#include "platform/input/touch_controls.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/input/input_mixer.h"

namespace hs {

HS_REGISTER(TouchJoystick, Component) {
    c.field("horizontalAxis", &TouchJoystick::horizontalAxis);
    c.field("verticalAxis", &TouchJoystick::verticalAxis);
}

HS_REGISTER(TouchButton, Component) {
    c.field("button", &TouchButton::button);
    c.field("key", &TouchButton::key);
    c.field("axis", &TouchButton::axis);
    c.field("axisValue", &TouchButton::axisValue);
    c.field("label", &TouchButton::label);
}

void TouchJoystick::OnEnable() {
    // Names resolved once; fields written later from data take effect on the
    // next enable.
    h_ = engine().input().Axis(horizontalAxis);
    v_ = engine().input().Axis(verticalAxis);
}

void TouchJoystick::OnDisable() { Write({0, 0}); }

void TouchJoystick::PointerDown(Vec2 position, const Rect& rect) { PointerDrag(position, rect); }

void TouchJoystick::PointerDrag(Vec2 position, const Rect& rect) {
    // A 200 by 100 rect has radius 50: a pointer 25 to the right of the centre gives 0.5, one 100
    // to the right is cut to 1. An empty rect is ignored, as it would divide by zero.
    float radius = std::min(rect.w, rect.h) / 2;
    if (radius <= 0) return;
    Vec2 v = (position - rect.Centre()) / radius;
    float length = glm::length(v);
    Write(length > 1 ? v / length : v);
}

void TouchJoystick::PointerUp() { Write({0, 0}); }

void TouchJoystick::Write(Vec2 v) {
    value_ = v;
    InputMixer& mixer = engine().service<InputMixer>();
    mixer.SetAxis(InputMixer::kTouch, h_, v.x);
    mixer.SetAxis(InputMixer::kTouch, v_, v.y);
}

void TouchButton::OnEnable() {
    id_ = key.empty() ? engine().input().Button(button) : engine().input().Key(key);
}

void TouchButton::OnDisable() { Write(false); }

void TouchButton::Write(bool held) {
    // An unchanged state writes nothing, so disabling an unpressed button does not clear an id
    // that another touch button holds.
    if (held == held_) return;
    held_ = held;
    if (!axis.empty()) {
        WriteAxis();
        return;
    }
    InputMixer& mixer = engine().service<InputMixer>();
    if (key.empty())
        mixer.SetButton(InputMixer::kTouch, id_, held);
    else
        mixer.SetKey(InputMixer::kTouch, id_, held);
}

// Adds up the held buttons of this axis, since they share one touch slot; held_ must already be
// updated. Held -1 and 1 give 0, and releasing one leaves the other's value.
void TouchButton::WriteAxis() {
    float total = 0;
    engine().world().ForEachComponent<TouchButton>(true, [&](const TouchButton& b) {
        if (b.held_ && b.axis == axis) total += b.axisValue;
    });
    total = std::clamp(total, -1.0f, 1.0f);
    const Input::Id id = engine().input().Axis(axis);
    engine().service<InputMixer>().SetAxis(InputMixer::kTouch, id, total);
}

}  // namespace hs
