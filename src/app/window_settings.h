#pragma once
// The player's settings (docs/settings.md): volumes, fullscreen, vsync or a
// frame-rate cap, interface scale, and pausing when the window loses focus.
// The shipped defaults are assets/settings/settings.json; the player's own
// settings.json in the user data directory is applied over them, and written
// again on every change. The settings panel of the main menu edits them; the
// window applies them as they change.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

struct SDL_Window;

namespace hs {

class Engine;

struct Settings {
    // The shipped defaults are assets/settings/settings.json; these stand in
    // only when that file cannot be used.
    float masterVolume = 1, musicVolume = 0.8f, soundVolume = 1;  // 0 to 1
    bool fullscreen = false;
    bool vsync = true;
    int frameCap = 60;         // frames a second without vsync; 0: as fast as it goes
    float interfaceScale = 1;  // 0.5 to 2, times the window's own fit
    bool pauseOnFocusLoss = true;

    // Takes the values `document` names; false with `error` naming the entry
    // for an unknown name or a value of the wrong type or out of range (and
    // then nothing is taken).
    bool Apply(const nlohmann::json& document, std::string& error);
    nlohmann::json ToJson() const;
};

class UserSettings {
  public:
    // The shipped defaults with the player's file over them; an empty `user`
    // keeps every change in memory. A file that is refused is logged; the
    // player's is moved aside to settings.json.broken before the first save.
    static std::unique_ptr<UserSettings> Load(const std::filesystem::path& shipped,
                                              const std::filesystem::path& user);

    const Settings& get() const { return settings_; }
    // Edits the settings, saves them and tells `onChange`.
    void Change(const std::function<void(Settings&)>& edit);
    std::function<void(const Settings&)> onChange;

  private:
    void Save();

    Settings settings_;
    std::filesystem::path user_;
    bool userRefused_ = false;
};

// The settings the panel edits while the window runs; nullptr when none (the
// panel then reads and writes the engine's data directory itself).
void UseSettings(UserSettings* settings);

// The window's side. Applies the volumes, fullscreen and the swap interval
// (vsync only when `paced` frames are wanted: not in fixed-time runs).
void ApplySettings(const Settings& s, Engine& engine, SDL_Window* window, bool paced);
// Without vsync, waits out the rest of a capped frame begun at `frameStart`.
void WaitForFrameCap(const Settings& s, std::chrono::steady_clock::time_point frameStart);
// Focus lost: opens the level's pause panel through GameManager::PauseMenu
// when the setting is on, a level is running and its game is not already
// stopped. Returns the controller that was paused, or nullptr.
Component* PauseOnFocusLoss(const Settings& s, Engine& engine);

// The settings panel of the main menu. Sliders and labels show the current
// values when the panel opens; buttons and sliders call the operations.
class SettingsPanel : public Component {
    HS_COMPONENT(SettingsPanel)
  public:
    Ref<Slider> masterSlider, musicSlider, soundSlider;
    Ref<Label> fullscreenText, frameRateText, scaleText, pauseText;

    void SetMasterVolume(float v);
    void SetMusicVolume(float v);
    void SetSoundVolume(float v);
    void ToggleFullscreen();
    void NextFrameRate();  // vsync, then caps of 30, 60 and 120, then none
    void NextInterfaceScale();
    void TogglePauseOnFocusLoss();

    void OnEnable() override;

  private:
    UserSettings& Store();
    void Edit(const std::function<void(Settings&)>& edit);
    void Show();

    std::unique_ptr<UserSettings> own_;  // used when no window has lent its settings
};

}  // namespace hs
