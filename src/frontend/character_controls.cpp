#include "frontend/character_controls.h"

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

void CharacterControls::ControlsOk() {
    GM->PopupCanvas->object().SetActive(false);
    GM->GuiOn();
    hs::LogLine("4");
}
