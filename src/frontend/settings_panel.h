#pragma once
#include <functional>

#include "frontend/settings.h"
#include "platform/core/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace hs {

// The settings panel of the main menu. Sliders and labels show the current
// values when the panel opens; buttons and sliders call the operations.
class SettingsPanel : public Component {
    HS_COMPONENT(SettingsPanel)
public:
    Ref<Slider> masterSlider, musicSlider, soundSlider;
    Ref<Label> fullscreenText, frameRateText, scaleText, pauseText, qualityText, rendererText;

    void SetMasterVolume(float v);
    void SetMusicVolume(float v);
    void SetSoundVolume(float v);
    void ToggleFullscreen();
    void NextFrameRate();  // vsync, then caps of 30, 60 and 120, then none
    void NextInterfaceScale();
    void TogglePauseOnFocusLoss();
    void NextQuality();  // low, medium, high, then low again
    void ToggleGles();

    void OnEnable() override;
    // The captions follow changes made elsewhere (F11 while the panel is open).
    void Update() override;

private:
    UserSettings& Store();
    void Edit(const std::function<void(Settings&)>& edit);
    void Show();

    int shownRevision_ = -1;
};

}  // namespace hs
