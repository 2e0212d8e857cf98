#include "app/window_main.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <iostream>
#include <memory>
#include <system_error>

#include "app/scenario/runner.h"
#include "app/window_record.h"
#include "app/window_settings.h"
#include "app/window_ui_map.h"
#include "platform/audio/audio.h"
#include "platform/audio/mixer_output.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/bindings.h"
#include "platform/input/gamepad.h"
#include "platform/input/input_mixer.h"
#include "platform/input/keyboard_mouse.h"
#include "platform/input/touch_controls.h"
#include "platform/packages/ads/ads.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ad_card.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_layout.h"

namespace hs {

namespace {

constexpr const char* kEntryScene = "Splash";
constexpr double kFixedFrame = 1.0 / 60;
constexpr double kLongestFrame = 0.1;  // a stall (a load, a drag of the window) counts as this much
constexpr long kScreenshotFrames = 10;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Hands the networks' full-screen ads to the window's cards. The game's
// sound is muted while a card is up, and a recording notes each close.
class CardPresenter : public ads::AdPresenter {
public:
    CardPresenter(AdCards& cards, Audio& audio, SessionRecorder* recorder)
        : cards_(cards), audio_(audio), recorder_(recorder) {}
    void Present(const std::string& label, std::function<void()> closed) override {
        cards_.Present(label, [this, closed = std::move(closed)] {
            if (recorder_) recorder_->AdClosed();
            audio_.SetMuted(cards_.showing());
            closed();
        });
        audio_.SetMuted(true);
    }

private:
    AdCards& cards_;
    Audio& audio_;
    SessionRecorder* recorder_;
};

// SDL and its window and context, released in the right order however we leave.
struct SdlWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~SdlWindow() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    bool Open(const WindowOptions& o) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) return false;
#ifdef HEARTHSIDE_GLES
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        window = SDL_CreateWindow("Hearthside", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                  flags);
        if (!window) return false;
        context = SDL_GL_CreateContext(window);
        return context != nullptr;
    }
};

std::filesystem::path ScreenshotPath(const std::filesystem::path& dataDir) {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    return dataDir / "screenshots" / (std::string("hearthside-") + stamp + ".png");
}

bool SaveScreenshot(const Renderer& renderer, int w, int h, const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!WritePng(file, renderer.ReadPixels(w, h))) {
        LogLine("Screenshot could not be saved: {}", file.string());
        return false;
    }
    LogLine("Screenshot saved: {}", file.string());
    return true;
}

// Plays a scenario script in the window: every frame it runs is drawn, so
// the run can be watched, and --screenshot keeps the picture of its end.
// The script starts as it does headless. Returns the script's exit code.
int RunScriptInWindow(Engine& engine, const WindowOptions& o, SDL_Window* window, Renderer& renderer,
                      UiLayout& layout, EventSystem& events, int& w, int& h) {
    auto draw = [&] {
        SDL_PumpEvents();
        SDL_GL_GetDrawableSize(window, &w, &h);
        layout.Build(engine.world(), float(w), float(h), o.interfaceScale);
        renderer.Render(engine, layout, events, nullptr);
    };
    engine.render = [&] {
        draw();
        SDL_GL_SwapWindow(window);
    };
    const int result = scenario::RunScenarioFrom(engine, o.scene, *o.script, kFixedFrame, std::cout, std::cerr);
    if (o.screenshot) {
        draw();
        if (!SaveScreenshot(renderer, w, h, *o.screenshot) && result == 0) return 1;
    }
    return result;
}

}  // namespace

int RunWindow(const WindowOptions& options) {
    std::filesystem::path dataDir = UserDataDir(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    Log::Get().OpenFile((dataDir / "hearthside.log").string());

    // The player's settings decide how the window opens, and change it as they change.
    auto settings = UserSettings::Load(std::filesystem::path(HEARTHSIDE_ASSETS_DIR) / "settings" / "settings.json",
                                       dataDir / "settings.json");
    WindowOptions o = options;
    o.fullscreen = settings->get().fullscreen;
    o.vsync = settings->get().vsync;
    o.interfaceScale = settings->get().interfaceScale;

    SdlWindow sdl;
    if (!sdl.Open(o)) {
        LogLine("The window cannot open: {}", SDL_GetError());
        return 1;
    }
    const bool fixedRun = o.frames || o.screenshot || o.script;
    LogLine("GL: {} / {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));

    Engine engine(EngineConfig{HEARTHSIDE_ASSETS_DIR, dataDir});
    Renderer renderer;
    if (std::string error; !renderer.Init(engine.config().assetsDir, error)) {
        LogLine("The renderer cannot start: {}", error);
        return 1;
    }
    if (std::string error; auto sound = MixerOutput::Open(error))
        engine.audio().SetOutput(std::move(sound));
    else
        LogLine("No sound: {}", error);
    settings->onChange = [&](const Settings& s) {
        o.interfaceScale = s.interfaceScale;
        ApplySettings(s, engine, sdl.window, !fixedRun);
    };
    ApplySettings(settings->get(), engine, sdl.window, !fixedRun);

    std::string bindError;
    auto bindings = Bindings::Load(engine.config().assetsDir / "settings" / "controls.json",
                                   dataDir / "controls.json", bindError);
    if (!bindError.empty()) LogLine("Controls: {}", bindError);
    if (!bindings) bindings.emplace();
    InputMixer mixer(engine.input());
    KeyboardMouse keyboard(mixer, *bindings);
    Gamepads gamepads(mixer, *bindings);
    // A script's touches go straight to the game's input, as headless.
    touch::UseMixer(o.script ? nullptr : &mixer);

    const std::string firstScene = o.scene.value_or(kEntryScene);
    std::unique_ptr<SessionRecorder> recorder;
    if (const auto& file = WindowRecording()) {
        std::string error;
        recorder = SessionRecorder::Open(*file, engine, *bindings, firstScene, error);
        if (!recorder) {
            LogLine("The session cannot be recorded: {}", error);
            touch::UseMixer(nullptr);
            return 1;
        }
    }

    AdCards cards;
    // A script answers ads as it does headless (`ads fill`), without cards to close.
    if (!o.script) ads::SetPresenter(std::make_unique<CardPresenter>(cards, engine.audio(), recorder.get()));
    UseSettings(settings.get());

    UiLayout layout;
    layout.SetMeasure([&renderer](std::string_view t, float px) { return renderer.font().Measure(t, px); });
    EventSystem events;
    std::unique_ptr<UiMapWriter> uiMap;
    if (o.uiMap) uiMap = std::make_unique<UiMapWriter>(*o.uiMap);

    int w = o.width, h = o.height;
    double renderSeconds = 0;
    engine.render = [&] {
        auto start = Clock::now();
        layout.Build(engine.world(), float(w), float(h), o.interfaceScale);
        renderer.Render(engine, layout, events, &cards);
        renderSeconds += Seconds(Clock::now() - start);
    };
    engine.onSceneLoaded = [&](const std::string& name) {
        events.CancelAll();
        LogLine("Scene \"{}\" loaded", name);
    };
    if (o.script) {
        const int result = RunScriptInWindow(engine, o, sdl.window, renderer, layout, events, w, h);
        engine.render = nullptr;
        engine.onSceneLoaded = nullptr;
        UseSettings(nullptr);
        return result;
    }
    if (!engine.LoadSceneNow(firstScene)) {
        touch::UseMixer(nullptr);
        ads::SetPresenter(nullptr);
        UseSettings(nullptr);
        return 1;
    }

    const long frames = o.frames.value_or(o.screenshot ? kScreenshotFrames : -1);
    bool quit = false, screenshotWanted = false;
    auto last = Clock::now(), firstFrame = last;
    long frame = 0;
    auto pointer = [&](int x, int y) { return Vec2(float(x), float(h - y)); };
    while (!quit && (frames < 0 || frame < frames)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: quit = true; break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                        // What is held when focus goes would otherwise stay held.
                        keyboard.ReleaseAll();
                        events.CancelAll();
                        if (Component* paused = PauseOnFocusLoss(settings->get(), engine); paused && recorder)
                            recorder->Called(*paused, "PauseMenu");
                    }
                    break;
                case SDL_KEYDOWN:
                    if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
                        settings->Change([](Settings& s) { s.fullscreen = !s.fullscreen; });
                    if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) screenshotWanted = true;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
                    if (!cards.Press(pointer(e.button.x, e.button.y), float(w), float(h), layout.scale()))
                        events.PointerDown(0, pointer(e.button.x, e.button.y), layout);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                        events.PointerUp(0, pointer(e.button.x, e.button.y), layout);
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID)
                        events.PointerMove(0, pointer(e.motion.x, e.motion.y), layout);
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    int id = int(e.tfinger.fingerId % 1000) + 1;
                    Vec2 at{e.tfinger.x * float(w), (1 - e.tfinger.y) * float(h)};
                    if (e.type == SDL_FINGERDOWN) {
                        if (!cards.Press(at, float(w), float(h), layout.scale())) events.PointerDown(id, at, layout);
                    } else if (e.type == SDL_FINGERMOTION) {
                        events.PointerMove(id, at, layout);
                    } else {
                        events.PointerUp(id, at, layout);
                    }
                    break;
                }
                default: break;
            }
            // While an ad card is up the game behind it takes no input.
            if (!cards.showing()) {
                keyboard.Handle(e);
                gamepads.Handle(e);
            }
        }
        if (cards.showing()) {
            keyboard.ReleaseAll();
            mixer.Release(InputMixer::kGamepad);
            events.CancelAll();
        }
        if (recorder) recorder->Clicks();
        SDL_GL_GetDrawableSize(sdl.window, &w, &h);

        auto now = Clock::now();
        // A recording's first frame is the one its `scene` statement runs, at the script's 1/60 s.
        double dt = fixedRun || (recorder && frame == 0) ? kFixedFrame
                                                         : std::min(Seconds(now - last), kLongestFrame);
        last = now;
        keyboard.BeginFrame();
        engine.Frame(dt);
        if (recorder) recorder->Frame(dt);
        ++frame;
        // Between frames, the pointer works on what is on screen now.
        layout.Refresh(engine.world(), float(w), float(h), o.interfaceScale);
        if (uiMap) uiMap->Update(engine.sceneName(), frame, layout, cards);
        if (screenshotWanted) {
            SaveScreenshot(renderer, w, h, ScreenshotPath(dataDir));
            screenshotWanted = false;
        }
        if (o.screenshot && frame == frames) SaveScreenshot(renderer, w, h, *o.screenshot);
        SDL_GL_SwapWindow(sdl.window);
        if (!fixedRun) WaitForFrameCap(settings->get(), now);
        if (engine.quitRequested()) quit = true;
    }
    if (recorder) recorder->Finish();
    if (frame > 0 && fixedRun) {
        double total = Seconds(Clock::now() - firstFrame);
        LogLine("Frames: {} at {}x{}, mean frame time {:.2f} ms (rendering {:.2f} ms)", frame, w, h,
                1000 * total / double(frame), 1000 * renderSeconds / double(frame));
    }
    engine.render = nullptr;
    engine.onSceneLoaded = nullptr;
    touch::UseMixer(nullptr);
    ads::SetPresenter(nullptr);
    UseSettings(nullptr);
    return 0;
}

}  // namespace hs
