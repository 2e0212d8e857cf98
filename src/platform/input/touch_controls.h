#pragma once
// The touch-controls package: an on-screen joystick and buttons that answer
// the same axis, button and key queries as the keyboard and the gamepad. They
// are interface widgets (under a canvas); the event system hands them the
// mouse or a finger. They write through the engine's input mixer as the
// touch device, beside the keyboard, mouse and gamepads.
#include <string>

#include "platform/core/component.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_target.h"

namespace hs {

// Drag from the centre: the offset, as a fraction of the joystick's radius
// (half its smaller side) and no longer than 1, is the two axes' value.
class TouchJoystick : public Component, public PointerTarget {
    HS_COMPONENT(TouchJoystick)
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    Vec2 value() const { return value_; }  // for drawing the knob

    void OnEnable() override;
    void OnDisable() override;
    void PointerDown(Vec2 position, const Rect& rect) override;
    void PointerDrag(Vec2 position, const Rect& rect) override;
    void PointerUp() override;

private:
    void Write(Vec2 v);
    Input::Id h_ = 0, v_ = 0;
    Vec2 value_{0, 0};
};

// Held while pressed: the input button `button`, or the input key `key` when
// that is set instead (the back key "Escape"), or, when `axis` is set, the
// axis pushed to `axisValue` (the driving pedals and steering). Buttons held
// on one axis add up, clamped to -1..1: left and right together steer straight.
class TouchButton : public Component, public PointerTarget {
    HS_COMPONENT(TouchButton)
public:
    std::string button = "Jump";
    std::string key;
    std::string axis;
    float axisValue = 1;
    std::string label;  // shown on it; empty: the name it answers

    bool held() const { return held_; }

    void OnEnable() override;
    void OnDisable() override;
    void PointerDown(Vec2, const Rect&) override { Write(true); }
    void PointerDrag(Vec2, const Rect&) override {}
    void PointerUp() override { Write(false); }

private:
    void Write(bool held);
    void WriteAxis();
    Input::Id id_ = 0;
    bool held_ = false;
};

}  // namespace hs
