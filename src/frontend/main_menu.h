#pragma once
// The main menu: play (on to the level selector), the exit dialog (also held
// open by the back key), a reset of every saved key once the player confirms
// it, and two store links. Every start of the menu opens all twenty levels
// ("SavedLevel" = 19).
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
    hs::Ref<hs::Canvas> ExitCanvas;   // the exit dialog, a canvas of its own
    hs::Ref<hs::Canvas> ResetCanvas;  // asks before Reset erases the progress
    hs::Ref<hs::Object> fader;        // the cover shown as the menu opens
    hs::Ref<hs::Camera> MainCamera;   // read by no operation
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
    // The reset's question, and its answers: Reset on yes, NoReset on no.
    void AskReset();
    void NoReset();
    void Reset();
    void More();
    void RateUs();
    void ButtonClick();
    // Fades the cover out over the menu's first 3 seconds, then takes it away.
    hs::Routine PlayCortine();

private:
    void AcceptInput(bool on);
    hs::Input::Id backKey_ = 0;
};
