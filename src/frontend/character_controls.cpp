#include "frontend/character_controls.h"

#include <algorithm>

#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs_store.h"

HS_REGISTER(CharacterControls, hs::Component) {
    c.field("Setting", &CharacterControls::Setting);
    c.field("AllControls", &CharacterControls::AllControls);
    c.field("Controls", &CharacterControls::Controls);
    c.field("GM", &CharacterControls::GM);
    c.op("SettingPopUp", &CharacterControls::SettingPopUp);
    c.op("ControlsChange", &CharacterControls::ControlsChange);
    c.op("ControlsOk", &CharacterControls::ControlsOk);
}

namespace {

hs::Object& FirstOf(const PlayerControls& scheme) {
    hs::Ref<hs::Object> first = scheme.PControl.at(0);
    return *first;
}

}  // namespace

// The scheme chosen in an earlier level shows again; a saved number that
// names no scheme leaves the scene's own.
void CharacterControls::Start() {
    GM = GameManager::Find(engine().world());
    const int32_t saved = engine().prefs().GetInt("C_Num");
    if (saved > 0 && size_t(saved) < Controls.size()) Show(size_t(saved));
}

void CharacterControls::SettingPopUp() {
    if (!open_) {
        open_ = true;
        canvasWasOpen_ = GM->PopupCanvas->object().activeSelf();
        guiWasOn_ = std::ranges::any_of(GM->PlayModeGUI,
                                        [](const auto& o) { return o && o->activeSelf(); });
    }
    GM->PopupCanvas->object().SetActive(true);
    GM->GuiOff();
}

void CharacterControls::ControlsChange(int32_t ControlValue) {
    engine().prefs().SetInt("C_Num", ControlValue);
    Show(size_t(ControlValue));
    hs::LogLine("3");
}

void CharacterControls::Show(size_t index) {
    const PlayerControls& chosen = Controls.at(index);
    for (const PlayerControls& scheme : Controls)
        if (&scheme != &chosen) FirstOf(scheme).SetActive(false);
    FirstOf(chosen).SetActive(true);
}

// Closing over the pause panel leaves the canvas and the pause panel up
// (still paused); from play it closes the canvas and brings the overlay back.
void CharacterControls::ControlsOk() {
    const bool reopen = open_ && canvasWasOpen_;
    const bool gui = !open_ || guiWasOn_;
    open_ = false;
    GM->PopupCanvas->object().SetActive(reopen);
    if (gui) GM->GuiOn();
    hs::LogLine("4");
}
