/*
 * Stores each device's share per id and, on every write, recombines that id over all devices
 * before passing the result to Input. One device letting go thus leaves an input held if another
 * still holds it.
 */
#include "platform/input/input_mixer.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace hs {

InputMixer::InputMixer(Engine& engine) : input_(engine.input()) {}

void InputMixer::SetAxis(Source s, Input::Id axis, float value) {
    Slot(shares_.axes[s], axis) = value;
    PushAxis(axis);
}

void InputMixer::SetButton(Source s, Input::Id button, bool held) {
    Slot(shares_.buttons[s], button) = held;
    PushDigital(shares_.buttons, button, false);
}

void InputMixer::SetKey(Source s, Input::Id key, bool held) {
    Slot(shares_.keys[s], key) = held;
    PushDigital(shares_.keys, key, true);
}

void InputMixer::SetUnbounded(Input::Id axis) { Slot(unbounded_, axis) = 1; }

// The setters recombine each id: with keyboard -1 and gamepad 1 the axis is 0, and releasing the
// gamepad makes it -1.
void InputMixer::Release(Source s) {
    for (Input::Id i = 0; i < shares_.axes[s].size(); ++i) SetAxis(s, i, 0);
    for (Input::Id i = 0; i < shares_.buttons[s].size(); ++i) SetButton(s, i, false);
    for (Input::Id i = 0; i < shares_.keys[s].size(); ++i) SetKey(s, i, false);
}

void InputMixer::PushAxis(Input::Id axis) {
    float sum = 0;
    // A device's list reaches only as far as the ids it has written; beyond that it adds nothing.
    for (auto& shares : shares_.axes)
        if (axis < shares.size()) sum += shares[axis];
    if (axis >= unbounded_.size() || !unbounded_[axis]) sum = std::clamp(sum, -1.0f, 1.0f);
    input_.SetAxis(axis, sum);
}

void InputMixer::PushDigital(std::vector<char> (&shares)[kSourceCount], Input::Id id, bool isKey) {
    bool held = false;
    for (auto& s : shares) held = held || (id < s.size() && s[id]);
    if (isKey)
        input_.SetKey(id, held);
    else
        input_.SetButton(id, held);
}

}  // namespace hs
