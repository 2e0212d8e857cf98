/*
 * Pushes the player's settings into the audio engine and the SDL window, and holds a frame back to
 * the cap when vsync is off.
 */
#include "app/window_settings.h"

#include <SDL.h>

#include <thread>

#include "frontend/settings.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"

namespace hs {

void ApplySettings(const Settings& s, Engine& engine, SDL_Window* window, bool paced) {
    engine.audio().SetVolumes({s.masterVolume, s.musicVolume, s.soundVolume});
    const bool fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The mode is switched only on a difference, so applying a volume change leaves the window
    // alone.
    if (fullscreen != s.fullscreen)
        SDL_SetWindowFullscreen(window, s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_GL_SetSwapInterval(s.vsync && paced ? 1 : 0);
}

void WaitForFrameCap(const Settings& s, std::chrono::steady_clock::time_point frameStart) {
    if (s.vsync || s.frameCap <= 0) return;
    // A cap of 50 puts the deadline 20 ms after the frame began; a frame that is already later
    // does not sleep.
    std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / s.frameCap));
}

}  // namespace hs
