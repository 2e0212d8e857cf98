/*
 * Starts SDL, makes one resizable OpenGL window with its context, and undoes it all in the
 * destructor. Open stops at the first step that fails and keeps what the earlier ones made, so the
 * destructor releases just that much.
 */
#include "app/sdl_window.h"

#include "app/window_main.h"

namespace hs {

// The context goes before its window, and the window before SDL itself.
SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (initialised_) SDL_Quit();
}

bool SdlWindow::Open(const WindowOptions& o) {
    initialised_ = true;  // SDL_Quit is due even after a failed SDL_Init
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) return false;
#ifdef HEARTHSIDE_GLES
    const bool gles = true;
#else
    const bool gles = o.gles;
#endif
    // SDL reads these attributes when it makes the window and context, so they are set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                   (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("Hearthside", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               o.width, o.height, flags);
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

}  // namespace hs
