/*
 * Turns one SDL key press or gamepad button press into a focus move, a press or a back, and gives
 * nothing for other events, releases included. It keeps no state and consumes nothing, so the
 * caller decides whether the focus or the game gets the event.
 */
#include "app/window_focus.h"

#include <SDL.h>

namespace hs {

std::optional<UiFocus::Nav> FocusNavOf(const SDL_Event& e) {
    using Nav = UiFocus::Nav;
    if (e.type == SDL_KEYDOWN) {
        // SDL sends a held key again with repeat set: arrows and Tab go on moving the focus, while
        // press and back count once until the key is let go.
        const bool repeat = e.key.repeat != 0;
        switch (e.key.keysym.sym) {
            case SDLK_TAB:
                return (e.key.keysym.mod & KMOD_SHIFT) ? Nav::kPrevious : Nav::kNext;
            case SDLK_UP:
                return Nav::kUp;
            case SDLK_DOWN:
                return Nav::kDown;
            case SDLK_LEFT:
                return Nav::kLeft;
            case SDLK_RIGHT:
                return Nav::kRight;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
            case SDLK_SPACE:
                return repeat ? std::nullopt : std::optional(Nav::kPress);
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                return repeat ? std::nullopt : std::optional(Nav::kBack);
            default:
                return std::nullopt;
        }
    }
    // SDL does not repeat a held gamepad button, so there is nothing to filter here.
    if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        switch (e.cbutton.button) {
            case SDL_CONTROLLER_BUTTON_DPAD_UP:
                return Nav::kUp;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                return Nav::kDown;
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                return Nav::kLeft;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                return Nav::kRight;
            case SDL_CONTROLLER_BUTTON_A:
                return Nav::kPress;
            case SDL_CONTROLLER_BUTTON_B:
            case SDL_CONTROLLER_BUTTON_BACK:
                return Nav::kBack;
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace hs
