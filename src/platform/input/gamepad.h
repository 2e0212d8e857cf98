#pragma once
// Gamepads through SDL's game controller: sticks answer the bound axes (with
// a dead zone), buttons the bound buttons and keys (the back button is the
// back key "Escape"). Pads may come and go while the game runs; all connected
// pads add up.
#include <vector>

#include <SDL.h>

#include "platform/input/bindings.h"
#include "platform/input/input_mixer.h"

namespace hs {

class Gamepads {
public:
    static constexpr float kDeadZone = 0.2f;

    Gamepads(InputMixer& mixer, const Bindings& bindings);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Controller events (added, removed, axis, button); others are ignored.
    void Handle(const SDL_Event& e);

    // A stick's raw value (-32768 to 32767) as an axis value with the dead zone
    // taken out: 0 inside it, rising to 1 at full tilt.
    static float StickValue(Sint16 raw);

private:
    struct AxisBinding {
        SDL_GameControllerAxis pad;
        Input::Id axis;
        float sign;
    };
    struct ButtonBinding {
        SDL_GameControllerButton pad;
        Input::Id id;
        bool isKey;
    };
    void Refresh();

    InputMixer& mixer_;
    std::vector<AxisBinding> axes_;
    std::vector<ButtonBinding> buttons_;
    std::vector<SDL_GameController*> pads_;
};

}  // namespace hs
