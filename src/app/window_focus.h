#pragma once
// The window's keys and gamepad buttons that move and use the interface's
// focus (platform/ui/ui_focus.h): arrows, d-pad, Tab and Shift+Tab move it;
// Return, Space and A press; Escape, the Back key, B and Back are the back key.
#include <optional>

#include "platform/ui/ui_focus.h"

union SDL_Event;

namespace hs {

std::optional<UiFocus::Nav> FocusNavOf(const SDL_Event& e);

}  // namespace hs
