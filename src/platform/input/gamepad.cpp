/*
 * Feeds the state of all connected gamepads into the InputMixer under its kGamepad source. The
 * constructor resolves the bound names once into SDL controls and Input ids; Handle then keeps the
 * list of open pads and calls Refresh, which reads every pad afresh instead of using the values in
 * the event.
 */
#include "platform/input/gamepad.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace hs {

// The SDL lookups are not checked here, because Bindings::Parse refuses names that SDL does not
// know. A name bound to two pad buttons gets two records with the same id.
Gamepads::Gamepads(InputMixer& mixer, const Bindings& b) : mixer_(mixer) {
    Input& in = mixer.input();
    for (const auto& a : b.axes)
        if (!a.gamepadAxis.empty())
            axes_.push_back({SDL_GameControllerGetAxisFromString(a.gamepadAxis.c_str()),
                             in.Axis(a.name), a.invertGamepad ? -1.0f : 1.0f});
    auto digital = [&](const Bindings::Digital& d, bool isKey) {
        Input::Id id = isKey ? in.Key(d.name) : in.Button(d.name);
        for (const auto& g : d.gamepad)
            buttons_.push_back({SDL_GameControllerGetButtonFromString(g.c_str()), id, isKey});
    };
    for (const auto& d : b.buttons) digital(d, false);
    for (const auto& d : b.keys) digital(d, true);
}

Gamepads::~Gamepads() {
    for (auto* p : pads_) SDL_GameControllerClose(p);
}

// Rescales what lies beyond the dead zone so that output starts at 0 on its edge and still reaches
// 1, without a jump. The raw range is lopsided: -32768 / 32767 falls just below -1, hence the max.
float Gamepads::StickValue(Sint16 raw) {
    float v = std::max(-1.0f, float(raw) / 32767.0f);
    float magnitude = std::abs(v);
    if (magnitude < kDeadZone) return 0;
    return std::copysign((magnitude - kDeadZone) / (1 - kDeadZone), v);
}

void Gamepads::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index, as SDL_GameControllerOpen expects; for
            // removal it is the instance id, hence the different comparison below.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                pads_.push_back(pad);
                LogLine("Gamepad connected: {}",
                        SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(pads_, [&](SDL_GameController* p) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) != e.cdevice.which)
                    return false;
                SDL_GameControllerClose(p);
                return true;
            });
            // Reading again without the removed pad releases whatever it was holding; with no pads
            // left, every axis becomes 0 and every button is up.
            Refresh();
            break;
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Refresh();
            break;
        default:
            break;
    }
}

void Gamepads::Refresh() {
    // Several controls may answer one name: sum the axes and OR the buttons
    // per name before writing, so each name is written once.
    for (const auto& a : axes_) {
        float sum = 0;
        for (const auto& other : axes_)
            if (other.axis == a.axis)
                for (auto* p : pads_)
                    sum += StickValue(SDL_GameControllerGetAxis(p, other.pad)) * other.sign;
        // Two pads at 0.8 and 0.7 sum to 1.5 and are held to 1, while opposite pushes cancel out.
        mixer_.SetAxis(InputMixer::kGamepad, a.axis, std::clamp(sum, -1.0f, 1.0f));
    }
    for (const auto& b : buttons_) {
        bool held = false;
        // Key and button ids come from separate lookups, so a match needs isKey as well as the id.
        for (const auto& other : buttons_)
            if (other.id == b.id && other.isKey == b.isKey)
                for (auto* p : pads_) held = held || SDL_GameControllerGetButton(p, other.pad);
        if (b.isKey)
            mixer_.SetKey(InputMixer::kGamepad, b.id, held);
        else
            mixer_.SetButton(InputMixer::kGamepad, b.id, held);
    }
}

}  // namespace hs
