#pragma once
// The main menu: play (on to the level selector), the exit dialog (also held
// open by the back key), a reset of every saved key and two store links.
// Every start of the menu opens all twenty levels ("SavedLevel" = 19).
#include "platform/audio/audio.h"
#include "platform/core/registry.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

class MainMenu : public hs::Component {
    HS_COMPONENT(MainMenu)
public:
    // The menu; its object's panel group refuses input while the exit dialog is open.
    hs::Ref<hs::Canvas> MainCanvas;
    hs::Ref<hs::Canvas> ExitCanvas;  // the exit dialog, a canvas of its own
    hs::Ref<hs::Object> fader;       // the cover shown as the menu opens
    hs::Ref<hs::Camera> MainCamera;  // read by no operation
    const hs::SoundClip* clicksound = nullptr;
    hs::Ref<hs::Button> Play;  // read by no operation: the button calls PlayLevel itself

    void Awake() override;
    // Game speed 1, "SavedLevel" = 19, then PlayCortine.
    void Start() override;
    // While the back key is held, ShowExitCanvas every frame of the hold.
    void Update() override;

    void PlayLevel();
    void ShowExitCanvas();
    void NOExit();
    void YesExit();
    void Reset();
    void More();
    void RateUs();
    void ButtonClick();
    // Takes the cover away 3 seconds after the menu opened.
    hs::Routine PlayCortine();

private:
    void AcceptInput(bool on);
    hs::Input::Id backKey_ = 0;
};
