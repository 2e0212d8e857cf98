#pragma once
// --record FILE: what the player does in the window, written as a scenario
// script (docs/scenario-language.md, "Recordings") that plays the session
// back headless and then checks that it ended in the same state: the same
// scene, the same saved keys, the same number of sounds, and each player
// within 0.1 m. A player's bug report becomes a test.
//
// The script begins with the saved keys, the ad networks' fill and held ad
// cards, then the first scene. Each frame then gets the input changes it saw
// (axes, buttons and keys with their edges), the buttons clicked, the sliders
// moved, the ad cards closed and the calls the window made for the player
// (the pause on focus loss), in the order they happened, and its length.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/input/bindings.h"
#include "platform/input/input.h"

namespace hs {

class Component;
class Engine;
class Slider;
class TouchJoystick;

class SessionRecorder {
public:
    // Writes the opening of the script: nullptr with `error` when the file
    // cannot be written. `firstScene` is the scene the window starts with.
    static std::unique_ptr<SessionRecorder> Open(const std::filesystem::path& file, Engine& engine,
                                                 const Bindings& bindings,
                                                 const std::string& firstScene, std::string& error);

    // Between frames, as they happen. Clicks picks up the buttons clicked
    // through the event system since the last call (from their log lines);
    // the others pick them up first, so that the order is kept.
    void Clicks();
    void Called(const Component& target, std::string_view op);
    void AdClosed();

    // After each frame, with its length. The first frame must be 1/60 s: it
    // is the one the script's `scene` statement runs.
    void Frame(double dt);

    // The state the session ended in, as checks.
    void Finish();

private:
    struct Digital {
        std::string name;
        Input::Id id;
        bool isKey;
        bool held = false;  // as the last frame saw it
    };
    struct SliderSeen {
        Ref<Slider> slider;
        float value;
    };
    struct JoystickSeen {
        Ref<TouchJoystick> joystick;
        Input::Id horizontal, vertical;
        bool live;
    };

    SessionRecorder(Engine& engine, std::ofstream out) : engine_(engine), out_(std::move(out)) {}
    void AddDigital(const std::string& name, bool isKey);
    void WriteInput();
    void WriteSliders();
    void Rescan();  // the scene's touch controls and sliders, when the scene changes
    void JoystickStopped(const JoystickSeen& j);

    Engine& engine_;
    std::ofstream out_;
    std::string firstScene_;
    long frames_ = 0;
    size_t logSeen_ = 0;
    std::string scene_;  // the scene the last scan was made in
    std::vector<Digital> digital_;
    std::vector<float> axes_;         // as the playback has them; NaN where it may not
    std::vector<Input::Id> rewrite_;  // axes to write again after the next frame
    std::vector<JoystickSeen> joysticks_;
    std::vector<SliderSeen> sliders_;
};

}  // namespace hs
