#pragma once
// Several devices answer the same axes and buttons (keyboard, mouse, gamepad,
// touch controls). Each writes its own share here; the engine's input gets,
// at once, the sum of the shares for an axis (kept within -1 to 1 unless the
// axis is unbounded, like mouse motion) and "held by any device" for a button
// or key, so a press between two frames still reaches the game. One per
// engine, as its service (`engine.service<InputMixer>()`).
#include <vector>

#include "platform/input/input.h"

namespace hs {

class Engine;

class InputMixer {
public:
    enum Source { kKeyboard, kMouse, kGamepad, kTouch, kSourceCount };

    explicit InputMixer(Engine& engine);
    InputMixer(const InputMixer&) = delete;
    InputMixer& operator=(const InputMixer&) = delete;

    void SetAxis(Source s, Input::Id axis, float value);
    void SetButton(Source s, Input::Id button, bool held);
    void SetKey(Source s, Input::Id key, bool held);
    void SetUnbounded(Input::Id axis);
    // Every share of one device back to rest (a gamepad unplugged, focus lost).
    void Release(Source s);

    Input& input() { return input_; }

private:
    struct Shares {
        std::vector<float> axes[kSourceCount];
        std::vector<char> buttons[kSourceCount], keys[kSourceCount];
    };
    template <class T>
    static T& Slot(std::vector<T>& v, Input::Id id) {
        if (v.size() <= id) v.resize(id + 1);
        return v[id];
    }
    void PushAxis(Input::Id axis);
    void PushDigital(std::vector<char> (&shares)[kSourceCount], Input::Id id, bool isKey);

    Input& input_;
    Shares shares_;
    std::vector<char> unbounded_;
};

}  // namespace hs
