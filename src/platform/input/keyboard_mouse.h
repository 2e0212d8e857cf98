#pragma once
// The keyboard and mouse as input devices: SDL events in, shares of the
// bound axes, buttons and keys out (through the mixer). Every key also holds
// the input key of its own name ("W", "LeftShift", "Space", "UpArrow"), so game
// code may ask for raw keys. Mouse motion answers the mouse axes once a frame.
#include <vector>

#include <SDL.h>

#include "platform/input/bindings.h"
#include "platform/input/input_mixer.h"

namespace hs {

class KeyboardMouse {
public:
    KeyboardMouse(InputMixer& mixer, const Bindings& bindings);

    // Key, mouse button and motion events; others are ignored.
    void Handle(const SDL_Event& e);
    // Called once before each frame: the motion since the last call becomes
    // this frame's mouse axes.
    void BeginFrame();
    // Focus lost: everything held is let go.
    void ReleaseAll();

    // The input key name of an SDL key: SDL's name without spaces, arrows as
    // "UpArrow" and so on.
    static std::string KeyName(SDL_Keycode key);

private:
    struct AxisKey {
        SDL_Keycode key;
        Input::Id axis;
        float sign;
    };
    struct DigitalKey {
        SDL_Keycode key;
        Input::Id id;
        bool isKey;  // an input key rather than a button
    };
    struct MouseAxis {
        Input::Id axis;
        bool vertical;
        float sensitivity;
    };
    struct MouseButton {
        Uint8 button;
        Input::Id id;
        bool isKey;
    };
    bool Held(SDL_Keycode k) const;
    void KeyChanged(SDL_Keycode key, bool down);
    void Refresh(Input::Id id, bool isKey);

    InputMixer& mixer_;
    std::vector<AxisKey> axisKeys_;
    std::vector<DigitalKey> digitalKeys_;
    std::vector<MouseAxis> mouseAxes_;
    std::vector<MouseButton> mouseButtons_;
    std::vector<Input::Id> boundKeyNames_;  // input keys answered by bindings, not raw
    std::vector<SDL_Keycode> held_;
    Uint32 mouseHeld_ = 0;
    float dx_ = 0, dy_ = 0;
};

}  // namespace hs
