#pragma once
// SDL, its window and the GL context, released in the right order however
// the front end leaves.
#include <SDL.h>

namespace hs {

struct WindowOptions;

class SdlWindow {
public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // False (with SDL_GetError saying why) when SDL, the window or the context cannot be had.
    bool Open(const WindowOptions& o);
    SDL_Window* window() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool initialised_ = false;
};

}  // namespace hs
