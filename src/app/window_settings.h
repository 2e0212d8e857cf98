#pragma once
// The window's side of the player's settings.
#include <chrono>

struct SDL_Window;

namespace hs {

class Engine;
struct Settings;

// Applies the volumes, fullscreen and the swap interval
// (vsync only when `paced` frames are wanted: not in fixed-time runs).
void ApplySettings(const Settings& s, Engine& engine, SDL_Window* window, bool paced);
// Without vsync, waits out the rest of a capped frame begun at `frameStart`.
void WaitForFrameCap(const Settings& s, std::chrono::steady_clock::time_point frameStart);

}  // namespace hs
