#include "app/window_settings.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <thread>
#include <variant>

#include "level/game_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"

namespace hs {

namespace {

using Json = nlohmann::json;

// Every setting: its name in the file, where it lives and what it may hold.
struct Entry {
    const char* name;
    std::variant<float Settings::*, bool Settings::*, int Settings::*> member;
    double lowest = 0, highest = 0;  // numbers only
};
const Entry kEntries[] = {
    {"masterVolume", &Settings::masterVolume, 0, 1},
    {"musicVolume", &Settings::musicVolume, 0, 1},
    {"soundVolume", &Settings::soundVolume, 0, 1},
    {"fullscreen", &Settings::fullscreen},
    {"vsync", &Settings::vsync},
    {"frameCap", &Settings::frameCap, 0, 1000},
    {"interfaceScale", &Settings::interfaceScale, 0.5, 2},
    {"pauseOnFocusLoss", &Settings::pauseOnFocusLoss},
};

// Why `v` cannot go into `e`, or nothing.
std::string Check(const Entry& e, const Json& v) {
    if (std::holds_alternative<bool Settings::*>(e.member))
        return v.is_boolean() ? ""
                              : fmt::format("{}: expected true or false, got {}", e.name, v.dump());
    const bool whole = std::holds_alternative<int Settings::*>(e.member);
    if (!v.is_number() || (whole && !v.is_number_integer()) || v.get<double>() < e.lowest ||
        v.get<double>() > e.highest)
        return fmt::format("{}: expected a {} from {} to {}, got {}", e.name,
                           whole ? "whole number" : "number", e.lowest, e.highest, v.dump());
    return "";
}

// What a file can give: its settings over `base`, or the reason it cannot.
bool ApplyFile(const std::filesystem::path& file, Settings& base, std::string& error) {
    auto doc = ReadJsonFile(file, error);
    if (!doc) return false;
    if (!base.Apply(*doc, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

UserSettings* g_settings = nullptr;

constexpr std::array<int, 4> kFrameCaps{30, 60, 120, 0};
constexpr std::array<float, 4> kScales{0.75f, 1, 1.25f, 1.5f};

const char* OnOff(bool on) { return on ? "On" : "Off"; }

}  // namespace

bool Settings::Apply(const Json& doc, std::string& error) {
    if (!doc.is_object()) {
        error = "expected an object of settings, got " + doc.dump();
        return false;
    }
    Settings next = *this;
    for (auto& [key, value] : doc.items()) {
        const Entry* entry = nullptr;
        for (const Entry& e : kEntries)
            if (key == e.name) entry = &e;
        if (!entry) {
            error = fmt::format("unknown setting \"{}\"", key);
            return false;
        }
        if (error = Check(*entry, value); !error.empty()) return false;
        std::visit(
            [&](auto member) {
                next.*member = value.get<std::remove_reference_t<decltype(next.*member)>>();
            },
            entry->member);
    }
    *this = next;
    return true;
}

Json Settings::ToJson() const {
    Json doc = Json::object();
    for (const Entry& e : kEntries)
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), float Settings::*>)
                    doc[e.name] = std::stod(
                        fmt::format("{}", this->*member));  // 0.3, not 0.30000001192092896
                else
                    doc[e.name] = this->*member;
            },
            e.member);
    return doc;
}

std::unique_ptr<UserSettings> UserSettings::Load(const std::filesystem::path& shipped,
                                                 const std::filesystem::path& user) {
    auto s = std::make_unique<UserSettings>();
    s->user_ = user;
    std::string error;
    if (!ApplyFile(shipped, s->settings_, error))
        LogLine("Settings: the defaults cannot be used: {}", error);
    if (!user.empty() && std::filesystem::exists(user) && !ApplyFile(user, s->settings_, error)) {
        LogLine("Settings: {}; the defaults are used", error);
        s->userRefused_ = true;
    }
    return s;
}

void UserSettings::Change(const std::function<void(Settings&)>& edit) {
    edit(settings_);
    Save();
    if (onChange) onChange(settings_);
}

void UserSettings::Save() {
    if (user_.empty()) return;
    std::error_code ec;
    if (userRefused_) {
        // The player's file is set aside, never overwritten.
        std::filesystem::rename(user_, user_.string() + ".broken", ec);
        userRefused_ = false;
    }
    // A whole new file, then a rename: a crash mid-write leaves the old one.
    const std::filesystem::path next = user_.string() + ".new";
    {
        std::ofstream out(next, std::ios::trunc);
        out << settings_.ToJson().dump(2) << "\n";
        if (!out.flush()) {
            LogLine("Settings could not be saved: {}", next.string());
            return;
        }
    }
    std::filesystem::rename(next, user_, ec);
    if (ec) LogLine("Settings could not be saved: {}: {}", user_.string(), ec.message());
}

void UseSettings(UserSettings* settings) { g_settings = settings; }

void ApplySettings(const Settings& s, Engine& engine, SDL_Window* window, bool paced) {
    engine.audio().SetVolumes({s.masterVolume, s.musicVolume, s.soundVolume});
    const bool fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (fullscreen != s.fullscreen)
        SDL_SetWindowFullscreen(window, s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_GL_SetSwapInterval(s.vsync && paced ? 1 : 0);
}

void WaitForFrameCap(const Settings& s, std::chrono::steady_clock::time_point frameStart) {
    if (s.vsync || s.frameCap <= 0) return;
    std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / s.frameCap));
}

Component* PauseOnFocusLoss(const Settings& s, Engine& engine) {
    if (!s.pauseOnFocusLoss || engine.time().timeScale() == 0) return nullptr;
    GameManager* level = GameManager::Find(engine.world());
    if (!level) return nullptr;
    try {
        level->PauseMenu();
    } catch (const MissingReference& e) {
        LogLine("The pause panel cannot open: {}", e.what());
        return nullptr;
    }
    return level;
}

HS_REGISTER(SettingsPanel, Component) {
    c.field("masterSlider", &SettingsPanel::masterSlider);
    c.field("musicSlider", &SettingsPanel::musicSlider);
    c.field("soundSlider", &SettingsPanel::soundSlider);
    c.field("fullscreenText", &SettingsPanel::fullscreenText);
    c.field("frameRateText", &SettingsPanel::frameRateText);
    c.field("scaleText", &SettingsPanel::scaleText);
    c.field("pauseText", &SettingsPanel::pauseText);
    c.op("SetMasterVolume", &SettingsPanel::SetMasterVolume);
    c.op("SetMusicVolume", &SettingsPanel::SetMusicVolume);
    c.op("SetSoundVolume", &SettingsPanel::SetSoundVolume);
    c.op("ToggleFullscreen", &SettingsPanel::ToggleFullscreen);
    c.op("NextFrameRate", &SettingsPanel::NextFrameRate);
    c.op("NextInterfaceScale", &SettingsPanel::NextInterfaceScale);
    c.op("TogglePauseOnFocusLoss", &SettingsPanel::TogglePauseOnFocusLoss);
}

UserSettings& SettingsPanel::Store() {
    if (g_settings) return *g_settings;
    if (!own_) {
        const EngineConfig& config = engine().config();
        own_ = UserSettings::Load(
            config.assetsDir / "settings" / "settings.json",
            config.dataDir.empty() ? std::filesystem::path() : config.dataDir / "settings.json");
    }
    return *own_;
}

void SettingsPanel::Edit(const std::function<void(Settings&)>& edit) {
    Store().Change(edit);
    Show();
}

void SettingsPanel::SetMasterVolume(float v) {
    Edit([v](Settings& s) { s.masterVolume = std::clamp(v, 0.0f, 1.0f); });
}
void SettingsPanel::SetMusicVolume(float v) {
    Edit([v](Settings& s) { s.musicVolume = std::clamp(v, 0.0f, 1.0f); });
}
void SettingsPanel::SetSoundVolume(float v) {
    Edit([v](Settings& s) { s.soundVolume = std::clamp(v, 0.0f, 1.0f); });
}
void SettingsPanel::ToggleFullscreen() {
    Edit([](Settings& s) { s.fullscreen = !s.fullscreen; });
}
void SettingsPanel::TogglePauseOnFocusLoss() {
    Edit([](Settings& s) { s.pauseOnFocusLoss = !s.pauseOnFocusLoss; });
}

void SettingsPanel::NextFrameRate() {
    Edit([](Settings& s) {
        if (s.vsync) {
            s.vsync = false;
            s.frameCap = kFrameCaps.front();
            return;
        }
        auto it = std::find(kFrameCaps.begin(), kFrameCaps.end(), s.frameCap);
        if (it == kFrameCaps.end() || it + 1 == kFrameCaps.end())
            s.vsync = true;  // after no limit (or a cap of the player's own) comes vsync again
        else
            s.frameCap = *(it + 1);
    });
}

void SettingsPanel::NextInterfaceScale() {
    Edit([](Settings& s) {
        auto it = std::find_if(kScales.begin(), kScales.end(),
                               [&](float k) { return k > s.interfaceScale + 1e-3f; });
        s.interfaceScale = it == kScales.end() ? kScales.front() : *it;
    });
}

void SettingsPanel::OnEnable() { Show(); }

void SettingsPanel::Show() {
    const Settings& s = Store().get();
    // Written straight to the sliders: showing a value must not run their bindings.
    if (masterSlider) masterSlider->value = s.masterVolume;
    if (musicSlider) musicSlider->value = s.musicVolume;
    if (soundSlider) soundSlider->value = s.soundVolume;
    if (fullscreenText) fullscreenText->text = fmt::format("Fullscreen: {}", OnOff(s.fullscreen));
    if (frameRateText)
        frameRateText->text = s.vsync          ? "Frame rate: VSync"
                              : s.frameCap > 0 ? fmt::format("Frame rate: {} a second", s.frameCap)
                                               : "Frame rate: No limit";
    if (scaleText)
        scaleText->text =
            fmt::format("Interface size: {}%", int(std::lround(s.interfaceScale * 100)));
    if (pauseText) pauseText->text = fmt::format("Pause when away: {}", OnOff(s.pauseOnFocusLoss));
}

}  // namespace hs
