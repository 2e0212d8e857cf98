#pragma once
// The control settings pop-up of the level scene: opens over the level
// controller's pop-up canvas (the level keeps running behind it), lets the
// player choose an on-screen control scheme for walking, saved under "C_Num".
#include <cstdint>
#include <vector>

#include "platform/core/registry.h"

class GameManager;

// One control scheme: the objects that make it up. Choosing the scheme
// activates the first; hiding it deactivates that same first one.
struct PlayerControls {
    std::vector<hs::Ref<hs::Object>> PControl;
    static void Describe(hs::RecordBuilder<PlayerControls>& r) {
        r.field("PControl", &PlayerControls::PControl);
    }
};

class CharacterControls : public hs::Component {
    HS_COMPONENT(CharacterControls)
public:
    hs::Ref<hs::Object> Setting;
    std::vector<hs::Ref<hs::Object>> AllControls;
    std::vector<PlayerControls> Controls;  // indexed by scheme number
    hs::Ref<GameManager> GM;               // the scene's level controller, found at scene start

    // Shows the scheme saved by an earlier choice.
    void Start() override;
    // Opens over whatever the pop-up canvas already shows (the pause panel);
    // ControlsOk brings that back as it was.
    void SettingPopUp();
    // Saves the scheme number, shows that scheme and hides the others, so
    // that one scheme is on screen at a time.
    void ControlsChange(int32_t ControlValue);
    void ControlsOk();

private:
    void Show(size_t index);  // that scheme on screen, the others hidden

    // What was on screen when the pop-up opened, restored when it closes.
    bool open_ = false;
    bool canvasWasOpen_ = false;
    bool guiWasOn_ = false;
};
