#pragma once
// The player's settings (docs/settings.md): volumes, fullscreen, vsync or a
// frame-rate cap, interface scale, pausing when the window loses focus, the
// picture's quality and the OpenGL ES renderer.
// The shipped defaults are assets/settings/settings.json; the player's own
// settings.json in the user data directory is applied over them, and written
// again on every change. They are an engine service
// (`engine.service<UserSettings>()`): the settings panel of the main menu
// edits them; the window applies them as they change.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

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
    // The picture: "low", "medium", "high", or "auto" until the first start
    // has measured the machine and chosen one.
    std::string quality = "auto";
    bool gles = false;  // draw on OpenGL ES 3.0 instead of 3.3 core, from the next start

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
    // player's is moved aside to the first free settings.json.broken-N before
    // the first save.
    UserSettings(const std::filesystem::path& shipped, const std::filesystem::path& user);
    // The engine's: its assets' defaults and the settings.json of its data
    // directory (in memory when it has none).
    explicit UserSettings(Engine& engine);
    UserSettings(const UserSettings&) = delete;
    UserSettings& operator=(const UserSettings&) = delete;

    const Settings& get() const { return settings_; }
    // Edits the settings, saves them and tells `onChange`.
    void Change(const std::function<void(Settings&)>& edit);
    std::function<void(const Settings&)> onChange;
    // Counts the changes, so that a view can tell it is out of date.
    int revision() const { return revision_; }

private:
    void Save();

    int revision_ = 0;

    Settings settings_;
    std::filesystem::path user_;
    bool userRefused_ = false;
};

}  // namespace hs
