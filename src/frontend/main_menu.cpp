/*
 * Runs the main menu's opening fade, its dialogs and its ways out. A dialog that opens turns off
 * input on the main canvas, and its answer turns input back on, so each new way to close one needs
 * the same AcceptInput call. The advertisement manager is optional: without one, its calls are
 * skipped and the rest of the operation goes on.
 */
#include "frontend/main_menu.h"

#include "ads/advertisement_manager.h"
#include "frontend/button_click.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/panel_group.h"

HS_REGISTER(MainMenu, hs::Component) {
    c.field("MainCanvas", &MainMenu::MainCanvas);
    c.field("ExitCanvas", &MainMenu::ExitCanvas);
    c.field("ResetCanvas", &MainMenu::ResetCanvas);
    c.field("fader", &MainMenu::fader);
    c.field("MainCamera", &MainMenu::MainCamera);
    c.field("clicksound", &MainMenu::clicksound);
    c.field("Play", &MainMenu::Play);
    c.op("PlayLevel", &MainMenu::PlayLevel);
    c.op("ShowExitCanvas", &MainMenu::ShowExitCanvas);
    c.op("NOExit", &MainMenu::NOExit);
    c.op("YesExit", &MainMenu::YesExit);
    c.op("AskReset", &MainMenu::AskReset);
    c.op("NoReset", &MainMenu::NoReset);
    c.op("Reset", &MainMenu::Reset);
    c.op("More", &MainMenu::More);
    c.op("RateUs", &MainMenu::RateUs);
    c.op("ButtonClick", &MainMenu::ButtonClick);
    c.op("PlayCortine", &MainMenu::PlayCortine);
}

void MainMenu::Awake() { backKey_ = engine().input().Key(hs::Input::kBackKey); }

void MainMenu::Start() {
    engine().time().SetTimeScale(1);
    // Replaces whatever number was stored, whether lower or higher.
    engine().prefs().SetInt("SavedLevel", 19);
    StartRoutine(PlayCortine());
}

void MainMenu::Update() {
    if (engine().input().GetKey(backKey_)) ShowExitCanvas();
}

hs::Routine MainMenu::PlayCortine() {
    constexpr double kCover = 3;
    auto* fade = fader->GetComponent<hs::PanelGroup>();
    const double start = engine().time().time();
    // Clear in the smooth of a curve: most of the menu shows well before the cover goes.
    for (double t = 0; t < kCover; t = engine().time().time() - start) {
        // Squaring makes the fade quick at first: after 1.5 of the 3 seconds alpha is 0.25, where
        // a straight fade would have 0.5. A cover without a panel group stays as it is until the
        // end.
        if (fade) fade->alpha = float(1 - t / kCover) * float(1 - t / kCover);
        co_await hs::NextFrame{};
    }
    // The loop ends without writing an alpha of exactly 0, so this step is what finishes the fade.
    fader->SetActive(false);
}

void MainMenu::PlayLevel() {
    ButtonClick();
    if (auto* ads = AdvertisementManager::Get()) ads->MainStart();
    engine().LoadScene("LevelSelector");
}

void MainMenu::AcceptInput(bool on) {
    hs::Ref<hs::PanelGroup> group = MainCanvas->GetComponent<hs::PanelGroup>();
    // The main canvas must carry a panel group. The exit dialog is a canvas of its own and is not
    // switched here.
    group->interactable = on;
}

void MainMenu::ShowExitCanvas() {
    ButtonClick();
    if (auto* ads = AdvertisementManager::Get()) ads->MainExit();
    ExitCanvas->object().SetActive(true);
    AcceptInput(false);
}

void MainMenu::NOExit() {
    ButtonClick();
    ExitCanvas->object().SetActive(false);
    AcceptInput(true);
}

void MainMenu::YesExit() {
    ButtonClick();
    engine().Quit();
}

void MainMenu::AskReset() {
    ButtonClick();
    // Leaves before input is turned off: with no dialog to answer, nothing would turn it on again.
    if (!ResetCanvas) return;
    ResetCanvas->object().SetActive(true);
    AcceptInput(false);
}

void MainMenu::NoReset() {
    ButtonClick();
    if (ResetCanvas) ResetCanvas->object().SetActive(false);
    AcceptInput(true);
}

void MainMenu::Reset() {
    ButtonClick();
    // "SavedLevel" goes as well, and stays absent until the menu next starts or a won level writes
    // it.
    engine().prefs().DeleteAll();
    // Input comes back only if the question was showing. A Reset called without it leaves input as
    // it was, for instance off under the exit dialog.
    if (ResetCanvas && ResetCanvas->object().activeSelf()) {
        ResetCanvas->object().SetActive(false);
        AcceptInput(true);
    }
}

void MainMenu::More() {
    if (auto* ads = AdvertisementManager::Get()) ads->MoreGames();
}

void MainMenu::RateUs() {
    if (auto* ads = AdvertisementManager::Get()) ads->RateUs();
}

void MainMenu::ButtonClick() { PlayButtonClick(*this, clicksound); }
