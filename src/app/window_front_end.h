#pragma once
// The game in a window, as one object: Setup opens everything the game needs
// around the engine (the window, the renderer, sound, controls, the recorder,
// the ad cards), Iterate runs one pass of events, frame and screen, and the
// destructor takes it all down again, in order, however the run ends.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/quality_probe.h"
#include "app/scene_memory.h"
#include "app/sdl_window.h"
#include "app/window_main.h"
#include "platform/input/bindings.h"
#include "platform/ui/ad_card.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_layout.h"

namespace hs {

class Engine;
class Gamepads;
class KeyboardMouse;
class Renderer;
class SessionRecorder;
class UiMapWriter;
class UserSettings;
struct Settings;

class WindowFrontEnd {
public:
    explicit WindowFrontEnd(const WindowOptions& options);
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;
    ~WindowFrontEnd();

    // Opens the window and what the game needs around the engine; false (and
    // logged) when the window, the renderer or the recording cannot be had.
    bool Setup();
    // Plays the options' script in the window; the script's exit code.
    int RunScript();
    // Renders the options' picture shots; 0 when every picture was written.
    int RenderPictures();
    // Loads the first scene; false when it cannot be loaded.
    bool Begin();
    // Events, one frame, the screen. False once the game is over (it quit,
    // the window closed or the asked-for frames have run).
    bool Iterate();
    // Closes the recording and logs the frame times of a fixed run.
    void End();

private:
    using Clock = std::chrono::steady_clock;

    void HandleEvent(const SDL_Event& e);
    void Draw();
    // The command line's quality, else the setting's; none while it is "auto".
    std::optional<Quality> ChosenQuality(const Settings& s) const;
    // A frame timed for the first start's choice of quality.
    void ProbedFrame(double dt);

    WindowOptions o_;
    std::filesystem::path dataDir_;
    SdlWindow sdl_;
    bool fixedRun_ = false;
    std::unique_ptr<Engine> engine_;
    UserSettings* settings_ = nullptr;  // the engine's
    std::unique_ptr<Renderer> renderer_;
    std::optional<Bindings> bindings_;
    std::unique_ptr<KeyboardMouse> keyboard_;
    std::unique_ptr<Gamepads> gamepads_;
    std::unique_ptr<SessionRecorder> recorder_;
    AdCards cards_;
    UiLayout layout_;
    EventSystem events_;
    std::unique_ptr<UiMapWriter> uiMap_;
    std::optional<QualityProbe> probe_;
    std::optional<SceneMemory> sceneMemory_;  // made with the renderer

    int w_ = 0, h_ = 0;
    long frames_ = -1;  // to run; -1: until the game quits
    long frame_ = 0;
    bool quit_ = false, screenshotWanted_ = false;
    // A scene was put in place since the last drawing: the screen still
    // shows the scene before, and the new one's start steps have not run, so
    // presses wait for the next frame.
    bool sceneUnseen_ = false;
    double renderSeconds_ = 0;
    Clock::time_point last_, firstFrame_;
};

}  // namespace hs
