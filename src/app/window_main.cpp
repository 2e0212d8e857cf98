/*
 * Maps the options to one run and its exit code: picture shots win over a script, and a script
 * over the interactive loop, which is bracketed here by Begin and End.
 */
#include "app/window_main.h"

#include "app/window_front_end.h"

namespace hs {

int RunWindow(const WindowOptions& options) {
    WindowFrontEnd window(options);
    if (!window.Setup()) return 1;
    if (options.pictureShots) return window.RenderPictures();
    if (options.script) return window.RunScript();
    if (!window.Begin()) return 1;
    while (window.Iterate()) {
    }
    window.End();
    return 0;
}

}  // namespace hs
