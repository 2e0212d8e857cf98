/*
 * Turns each button press or slider move into an edit of the shared UserSettings service and
 * redraws the captions from the stored values. An operation passes a small lambda to Edit, which
 * hands it to UserSettings::Change and then calls Show. Show notes the revision it has drawn, and
 * Update compares that number with the store's, so changes made elsewhere reach the captions too.
 * The panel keeps no copy of the settings, only that revision.
 */
#include "frontend/settings_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/render_quality.h"

namespace hs {

namespace {

// Zero means no limit and has to stay last, because NextFrameRate returns to vsync after the final
// entry.
constexpr std::array<int, 4> kFrameCaps{30, 60, 120, 0};
// Kept in ascending order: NextInterfaceScale takes the first entry larger than the current scale.
constexpr std::array<float, 4> kScales{0.75f, 1, 1.25f, 1.5f};

const char* OnOff(bool on) { return on ? "On" : "Off"; }

// Show indexes this by the numeric value of Quality, so the order must match the enumerators.
const std::array<const char*, 3> kQualityCaptions{"Low", "Medium", "High"};

}  // namespace

HS_REGISTER(SettingsPanel, Component) {
    c.field("masterSlider", &SettingsPanel::masterSlider);
    c.field("musicSlider", &SettingsPanel::musicSlider);
    c.field("soundSlider", &SettingsPanel::soundSlider);
    c.field("fullscreenText", &SettingsPanel::fullscreenText);
    c.field("frameRateText", &SettingsPanel::frameRateText);
    c.field("scaleText", &SettingsPanel::scaleText);
    c.field("pauseText", &SettingsPanel::pauseText);
    c.field("qualityText", &SettingsPanel::qualityText);
    c.field("rendererText", &SettingsPanel::rendererText);
    c.op("SetMasterVolume", &SettingsPanel::SetMasterVolume);
    c.op("SetMusicVolume", &SettingsPanel::SetMusicVolume);
    c.op("SetSoundVolume", &SettingsPanel::SetSoundVolume);
    c.op("ToggleFullscreen", &SettingsPanel::ToggleFullscreen);
    c.op("NextFrameRate", &SettingsPanel::NextFrameRate);
    c.op("NextInterfaceScale", &SettingsPanel::NextInterfaceScale);
    c.op("TogglePauseOnFocusLoss", &SettingsPanel::TogglePauseOnFocusLoss);
    c.op("NextQuality", &SettingsPanel::NextQuality);
    c.op("ToggleGles", &SettingsPanel::ToggleGles);
}

UserSettings& SettingsPanel::Store() { return engine().service<UserSettings>(); }

void SettingsPanel::Edit(const std::function<void(Settings&)>& edit) {
    Store().Change(edit);
    Show();
}

void SettingsPanel::SetMasterVolume(float v) {
    // A value outside the range is pulled to the nearer end, so 1.2 is stored as 1.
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

void SettingsPanel::NextQuality() {
    Edit([](Settings& s) {
        // A name that gives no quality, which Show captions as Auto, goes to Low, and so does
        // High. The step adds one to the enumerator, so the qualities must stay consecutive.
        const auto now = QualityFromName(s.quality);
        s.quality =
            QualityName(now && *now != Quality::High ? Quality(int(*now) + 1) : Quality::Low);
    });
}

void SettingsPanel::ToggleGles() {
    Edit([](Settings& s) { s.gles = !s.gles; });
}

void SettingsPanel::NextFrameRate() {
    Edit([](Settings& s) {
        // Leaving vsync starts at the first cap whatever number was stored: vsync with a cap of
        // 120 becomes 30.
        if (s.vsync) {
            s.vsync = false;
            s.frameCap = kFrameCaps.front();
            return;
        }
        // A cap of 60 moves on to 120. From 0, or from an unlisted 45, only vsync changes and
        // frameCap keeps its number.
        auto it = std::find(kFrameCaps.begin(), kFrameCaps.end(), s.frameCap);
        if (it == kFrameCaps.end() || it + 1 == kFrameCaps.end())
            s.vsync = true;  // after no limit (or a cap of the player's own) comes vsync again
        else
            s.frameCap = *(it + 1);
    });
}

void SettingsPanel::NextInterfaceScale() {
    Edit([](Settings& s) {
        // The small margin stops a scale that matches an entry up to rounding from choosing that
        // entry again. Both 1 and 1.1 give 1.25, while 1.5 finds nothing larger and wraps to 0.75.
        auto it = std::find_if(kScales.begin(), kScales.end(),
                               [&](float k) { return k > s.interfaceScale + 1e-3f; });
        s.interfaceScale = it == kScales.end() ? kScales.front() : *it;
    });
}

void SettingsPanel::OnEnable() { Show(); }

void SettingsPanel::Update() {
    if (Store().revision() != shownRevision_) Show();
}

void SettingsPanel::Show() {
    // Without this the revisions would stay different and Update would rebuild the captions on
    // every call.
    shownRevision_ = Store().revision();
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
    // Rounded, not truncated, since a float product can land just below the whole number.
    if (scaleText)
        scaleText->text =
            fmt::format("Interface size: {}%", int(std::lround(s.interfaceScale * 100)));
    if (pauseText) pauseText->text = fmt::format("Pause when away: {}", OnOff(s.pauseOnFocusLoss));
    if (qualityText) {
        const auto q = QualityFromName(s.quality);
        qualityText->text =
            q ? fmt::format("Picture: {}", kQualityCaptions[size_t(*q)]) : "Picture: Auto";
    }
    if (rendererText) rendererText->text = s.gles ? "Renderer: GL ES" : "Renderer: GL";
}

}  // namespace hs
