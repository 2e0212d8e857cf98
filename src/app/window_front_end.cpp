/*
 * Runs the game in a window: SDL events go in, the engine steps a frame, its render hook lays out
 * and draws the picture, and the buffers are swapped. Setup must succeed first; then Begin,
 * repeated Iterate and End play the game, while RunScript and RenderPictures put their own hook in
 * place of Setup's. Drawing and input share one layout and the window size in w_ and h_, so a
 * press is looked up in what was laid out last. A scene load cancels presses under way and holds
 * new ones back until the scene is drawn.
 */
#include "app/window_front_end.h"

#include <ctime>
#include <iostream>
#include <system_error>

#include "app/quality_probe.h"
#include "app/render_pictures.h"
#include "app/scenario/runner.h"
#include "app/scene_memory.h"
#include "app/window_focus.h"
#include "app/window_record.h"
#include "app/window_settings.h"
#include "app/window_ui_map.h"
#include "frontend/settings.h"
#include "level/focus_pause.h"
#include "platform/audio/audio.h"
#include "platform/audio/mixer_output.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/gamepad.h"
#include "platform/input/input_mixer.h"
#include "platform/input/keyboard_mouse.h"
#include "platform/packages/ads/ads.h"
#include "platform/render/gl.h"
#include "platform/render/pixels.h"
#include "platform/render/renderer.h"
#include "platform/store/prefs_store.h"

namespace hs {

namespace {

constexpr const char* kEntryScene = "Splash";
constexpr double kFixedFrame = 1.0 / 60;
constexpr double kLongestFrame = 0.1;  // a stall (a load, a drag of the window) counts as this much
constexpr long kScreenshotFrames = 10;

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Hands the networks' full-screen ads to the window's cards. The game's
// sound is muted while a card is up, and a recording notes each close.
class CardPresenter : public ads::AdPresenter {
public:
    CardPresenter(AdCards& cards, Audio& audio, SessionRecorder* recorder)
        : cards_(cards), audio_(audio), recorder_(recorder) {}
    void Present(const std::string& label, std::function<void()> closed) override {
        cards_.Present(label, [this, closed = std::move(closed)] {
            if (recorder_) recorder_->AdClosed();
            // Asks the cards, as another may still be showing. This comes before closed, so that
            // an ad which closed presents in turn mutes the sound again and keeps it muted.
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

std::filesystem::path ScreenshotPath(const std::filesystem::path& dataDir) {
    std::time_t now = std::time(nullptr);
    // Eight digits, a dash, six digits and the closing null take 16 of the 32 bytes.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    return dataDir / "screenshots" / (std::string("hearthside-") + stamp + ".png");
}

bool SaveScreenshot(const Renderer& renderer, int w, int h, const std::filesystem::path& file) {
    std::error_code ec;
    // A bare file name has no folder to make. With ec a failure does not throw; what counts is
    // whether the write below works.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!WritePng(file, renderer.ReadPixels(w, h))) {
        LogLine("Screenshot could not be saved: {}", file.string());
        return false;
    }
    LogLine("Screenshot saved: {}", file.string());
    return true;
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(const WindowOptions& options)
    : o_(options), w_(options.width), h_(options.height) {}

WindowFrontEnd::~WindowFrontEnd() {
    // The engine's hooks into this front end go before the members they use.
    if (!engine_) return;
    // settings_ is set right after engine_ in Setup, so the one check above also covers a Setup
    // that failed later on. The members then go in reverse order of declaration: the renderer and
    // the engine before sdl_, whose GL context outlives them.
    engine_->render = nullptr;
    engine_->onSceneLoaded = nullptr;
    settings_->onChange = nullptr;
    engine_->service<ads::AdNetworks>().SetPresenter(nullptr);
}

std::optional<Quality> WindowFrontEnd::ChosenQuality(const Settings& s) const {
    return o_.quality ? o_.quality : QualityFromName(s.quality);
}

void WindowFrontEnd::ProbedFrame(double dt) {
    const auto start = Clock::now();
    engine_->Frame(dt);
    glFinish();  // the picture's cost too, not only its commands
    if (auto q = probe_->Frame(Seconds(Clock::now() - start), renderer_->drewWorld())) {
        LogLine("Picture quality chosen: {}", QualityName(*q));
        // The renderer's quality is not set here: the onChange hook from Setup does that from the
        // setting. Without the probe, Iterate runs plain frames from then on.
        settings_->Change([&](Settings& s) { s.quality = QualityName(*q); });
        probe_.reset();
    }
}

bool WindowFrontEnd::Setup() {
    // The folder comes first, then the log in it, so that what the later steps log has a file to
    // go to.
    dataDir_ = UserDataDir(o_.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    Log::Get().OpenFile((dataDir_ / "hearthside.log").string());

    engine_ = std::make_unique<Engine>(EngineConfig{o_.assetsDir, dataDir_, o_.testAssetsDir});
    if (o_.noAds) engine_->service<ads::AdNetworks>().SetAllFill(false);
    // The player's settings decide how the window opens, and change it as they change.
    settings_ = &engine_->service<UserSettings>();
    o_.fullscreen = settings_->get().fullscreen;
    o_.vsync = settings_->get().vsync;
    o_.interfaceScale = settings_->get().interfaceScale;
    // Either the command line or the setting can turn this on; the three above are taken from the
    // settings whatever the options held.
    o_.gles = o_.gles || settings_->get().gles;

    if (!sdl_.Open(o_)) {
        LogLine("The window cannot open: {}", SDL_GetError());
        return false;
    }
    // A fixed run steps 1/60 s a frame, without quality probe or frame cap, so its game time
    // follows from the frame count and not from the machine's speed.
    fixedRun_ = o_.frames || o_.screenshot || o_.script;
    // These calls and the renderer need a current GL context, which exists only once the window is
    // open.
    LogLine("GL: {} / {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));

    renderer_ = std::make_unique<Renderer>();
    if (std::string error; !renderer_->Init(engine_->config().assetsDir, error)) {
        LogLine("The renderer cannot start: {}", error);
        return false;
    }
    // The quality: the command line's, else the setting's; "auto" is measured as the game runs.
    if (auto q = ChosenQuality(settings_->get())) renderer_->SetQuality(*q);
    // A fixed run with no quality chosen skips this too, and the renderer keeps the quality it
    // started with.
    if (!ChosenQuality(settings_->get()) && !fixedRun_) {
        // Measured at low, so that a slow machine's first minute is not slower still.
        renderer_->SetQuality(Quality::Low);
        probe_.emplace();
    }
    MixerOutput* mixer = nullptr;
    if (std::string error; auto sound = MixerOutput::Open(error)) {
        // Taken before the move hands the output to the engine's audio; sceneMemory_ borrows it,
        // or gets null without sound, which does not fail Setup.
        mixer = sound.get();
        engine_->audio().SetOutput(std::move(sound));
    } else {
        LogLine("No sound: {}", error);
    }
    sceneMemory_.emplace(*renderer_, mixer);
    settings_->onChange = [this](const Settings& s) {
        o_.interfaceScale = s.interfaceScale;
        // A change to "auto" during play keeps the present quality: there is none to set, and a
        // probe starts only in Setup.
        if (auto q = ChosenQuality(s)) renderer_->SetQuality(*q);
        ApplySettings(s, *engine_, sdl_.window(), !fixedRun_);
    };
    ApplySettings(settings_->get(), *engine_, sdl_.window(), !fixedRun_);

    std::string bindError;
    bindings_ = Bindings::Load(engine_->config().assetsDir / "settings" / "controls.json",
                               dataDir_ / "controls.json", bindError);
    if (!bindError.empty()) LogLine("Controls: {}", bindError);
    // The keyboard and gamepads below dereference this, so it must hold bindings even when loading
    // gave none.
    if (!bindings_) bindings_.emplace();
    InputMixer& inputMixer = engine_->service<InputMixer>();
    keyboard_ = std::make_unique<KeyboardMouse>(inputMixer, *bindings_);
    gamepads_ = std::make_unique<Gamepads>(inputMixer, *bindings_);

    if (const auto& file = o_.record) {
        std::string error;
        // Names the scene with the same default as Begin, so the recording starts where the game
        // does.
        recorder_ = SessionRecorder::Open(*file, *engine_, *bindings_,
                                          o_.scene.value_or(kEntryScene), error);
        if (!recorder_) {
            LogLine("The session cannot be recorded: {}", error);
            return false;
        }
    }

    // A script answers ads as it does headless (`ads fill`), without cards to close.
    if (!o_.script)
        engine_->service<ads::AdNetworks>().SetPresenter(
            std::make_unique<CardPresenter>(cards_, engine_->audio(), recorder_.get()));

    layout_.SetMeasure(
        [this](std::string_view t, float px) { return renderer_->font().Measure(t, px); });
    if (o_.uiMap) uiMap_ = std::make_unique<UiMapWriter>(*o_.uiMap);

    engine_->render = [this] {
        auto start = Clock::now();
        // The new scene is being drawn, so the layout matches the screen again and presses count.
        sceneUnseen_ = false;
        layout_.Build(engine_->world(), float(w_), float(h_), o_.interfaceScale);
        renderer_->Render(*engine_, layout_, events_, &cards_);
        // Stopped before FrameDrawn, so that freeing a scene's leftovers does not count as
        // rendering; the swap is outside it too.
        renderSeconds_ += Seconds(Clock::now() - start);
        sceneMemory_->FrameDrawn();
    };
    engine_->onSceneLoaded = [this](const std::string& name) {
        events_.CancelAll();
        sceneUnseen_ = true;
        LogLine("Scene \"{}\" loaded", name);
        sceneMemory_->SceneLoaded();
    };
    return true;
}

// Every frame the script runs is drawn, so the run can be watched, and
// --screenshot keeps the picture of its end. The script starts as it does
// headless.
int WindowFrontEnd::RunScript() {
    // Iterate does not run here, so this hook also swaps the buffers.
    engine_->render = [this] {
        Draw();
        sceneMemory_->FrameDrawn();
        SDL_GL_SwapWindow(sdl_.window());
    };
    const int result = scenario::RunScenarioFrom(*engine_, o_.scene, *o_.script, kFixedFrame,
                                                 std::cout, std::cerr, o_.scriptParams);
    // Drawn afresh, because a swap leaves the back buffer undefined. A failed save turns a result
    // of 0 into 1, while a failed script keeps its own code.
    if (o_.screenshot) {
        Draw();
        if (!SaveScreenshot(*renderer_, w_, h_, *o_.screenshot) && result == 0) return 1;
    }
    return result;
}

// Only each shot's end is drawn, so the scripts run at the simulation's pace.
int WindowFrontEnd::RenderPictures() {
    engine_->render = [] {};
    return hs::RenderPictures(
        *engine_, *renderer_, *o_.pictureShots, o_.assetsDir / "pictures",
        [this] {
            // No event loop runs here: pumping keeps the window answering the system, and the size
            // is read anew at each call.
            SDL_PumpEvents();
            SDL_GL_GetDrawableSize(sdl_.window(), &w_, &h_);
            return std::pair{w_, h_};
        },
        std::cout, std::cerr);
}

void WindowFrontEnd::Draw() {
    SDL_PumpEvents();
    SDL_GL_GetDrawableSize(sdl_.window(), &w_, &h_);
    layout_.Build(engine_->world(), float(w_), float(h_), o_.interfaceScale);
    renderer_->Render(*engine_, layout_, events_, nullptr);
}

bool WindowFrontEnd::Begin() {
    if (!engine_->LoadSceneNow(o_.scene.value_or(kEntryScene))) return false;
    // A given frame count wins; a screenshot alone runs 10 frames; with neither, -1 sets no limit.
    frames_ = o_.frames.value_or(o_.screenshot ? kScreenshotFrames : -1);
    // Read after the load, so that its time is not in the first frame's step.
    last_ = firstFrame_ = Clock::now();
    return true;
}

void WindowFrontEnd::HandleEvent(const SDL_Event& e) {
    // SDL counts y down from the top, the interface up from the bottom: in a window 720 high, 100
    // becomes 620.
    auto pointer = [&](int x, int y) { return Vec2(float(x), float(h_ - y)); };
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // What is held when focus goes would otherwise stay held.
                keyboard_->ReleaseAll();
                events_.CancelAll();
                // This pause comes from the window and not from a click or key, so the recording
                // is told of it here.
                if (Component* paused = PauseOnFocusLoss(settings_->get(), *engine_);
                    paused && recorder_)
                    recorder_->Called(*paused, "PauseMenu");
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
                settings_->Change([](Settings& s) { s.fullscreen = !s.fullscreen; });
            // Only noted here; Iterate saves the picture once the frame has been drawn.
            if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) screenshotWanted_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID. The finger cases
            // below handle them, so taking these too would press twice.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID ||
                sceneUnseen_)
                break;
            if (!cards_.Press(pointer(e.button.x, e.button.y), float(w_), float(h_),
                              layout_.scale()))
                events_.PointerDown(0, pointer(e.button.x, e.button.y), layout_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                events_.PointerUp(0, pointer(e.button.x, e.button.y), layout_);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                events_.PointerMove(0, pointer(e.motion.x, e.motion.y), layout_);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Pointer 0 is the mouse, so fingers are numbered from 1: finger 0 becomes 1, finger
            // 1234 becomes 235.
            int id = int(e.tfinger.fingerId % 1000) + 1;
            // Touches come as fractions from the top left: at 1280x720, (0.25, 0.1) becomes (320,
            // 648).
            Vec2 at{e.tfinger.x * float(w_), (1 - e.tfinger.y) * float(h_)};
            if (e.type == SDL_FINGERDOWN) {
                if (!sceneUnseen_ && !cards_.Press(at, float(w_), float(h_), layout_.scale()))
                    events_.PointerDown(id, at, layout_);
            } else if (e.type == SDL_FINGERMOTION) {
                events_.PointerMove(id, at, layout_);
            } else {
                events_.PointerUp(id, at, layout_);
            }
            break;
        }
        default:
            break;
    }
    // While an ad card is up the game behind it takes no input. A key that
    // moves or uses the interface's focus is not the game's.
    if (!cards_.showing()) {
        const auto nav = FocusNavOf(e);
        // The game gets the event if it is no focus key, if the scene is unseen, or if the focus
        // turns it down. The order matters: nav is read only when it has a value.
        if (!nav || sceneUnseen_ ||
            !events_.focus.Handle(*nav, layout_, engine_->time().timeScale() == 0)) {
            keyboard_->Handle(e);
            gamepads_->Handle(e);
        }
    }
}

bool WindowFrontEnd::Iterate() {
    // With 10 frames to run, passes start with frame_ at 0 to 9 and the next call returns false.
    if (quit_ || (frames_ >= 0 && frame_ >= frames_)) return false;
    for (SDL_Event e; SDL_PollEvent(&e);) HandleEvent(e);
    // HandleEvent passes no releases on while a card shows, so whatever was held when it came up
    // is let go here.
    if (cards_.showing()) {
        keyboard_->ReleaseAll();
        engine_->service<InputMixer>().Release(InputMixer::kGamepad);
        events_.CancelAll();
    }
    if (recorder_) recorder_->Clicks();
    // Read after the events, which may have resized the window, and before the frame that is laid
    // out to this size.
    SDL_GL_GetDrawableSize(sdl_.window(), &w_, &h_);

    auto now = Clock::now();
    // A recording's first frame is the one its `scene` statement runs, at the script's 1/60 s.
    double dt = fixedRun_ || (recorder_ && frame_ == 0)
                    ? kFixedFrame
                    : std::min(Seconds(now - last_), kLongestFrame);
    // Measured from start to start, so the next step includes this frame's drawing, swap and wait.
    last_ = now;
    keyboard_->BeginFrame();
    if (probe_)
        ProbedFrame(dt);
    else
        engine_->Frame(dt);
    if (recorder_) recorder_->Frame(dt);
    ++frame_;
    // Between frames, the pointer works on what is on screen now.
    layout_.Refresh(engine_->world(), float(w_), float(h_), o_.interfaceScale);
    const bool stopped = engine_->time().timeScale() == 0;
    events_.focus.Refresh(layout_, stopped);
    // While the scene is unseen its name is already the new one but the screen shows the old, so
    // nothing is written.
    if (uiMap_ && !sceneUnseen_)
        uiMap_->Update(engine_->sceneName(), frame_, layout_, cards_, events_.focus.focused(),
                       stopped);
    // Both screenshots are read before the swap, while the back buffer still holds this frame.
    if (screenshotWanted_) {
        SaveScreenshot(*renderer_, w_, h_, ScreenshotPath(dataDir_));
        screenshotWanted_ = false;
    }
    if (o_.screenshot && frame_ == frames_) SaveScreenshot(*renderer_, w_, h_, *o_.screenshot);
    SDL_GL_SwapWindow(sdl_.window());
    if (!fixedRun_) WaitForFrameCap(settings_->get(), now);
    // This pass still returns true; the check at the top of the next one ends the run.
    if (engine_->quitRequested()) quit_ = true;
    return true;
}

void WindowFrontEnd::End() {
    if (recorder_) recorder_->Finish();
    // At least one frame must have run, since the means divide by the count: 600 frames in 12 s
    // give 20.00 ms.
    if (frame_ > 0 && fixedRun_) {
        double total = Seconds(Clock::now() - firstFrame_);
        LogLine("Frames: {} at {}x{}, mean frame time {:.2f} ms (rendering {:.2f} ms)", frame_, w_,
                h_, 1000 * total / double(frame_), 1000 * renderSeconds_ / double(frame_));
    }
}

}  // namespace hs
