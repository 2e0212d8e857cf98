#include "activities/wash_hands.h"

#include "activities/activity_steps.h"
#include "economy/in_app_purchase.h"
#include "level/game_manager.h"
#include "platform/core/scene_access.h"
#include "platform/core/tags.h"
#include "platform/core/world.h"
#include "platform/render/character_figure.h"

using namespace hs;

HS_REGISTER(WashHands, Component) {
    c.field("HandwashPlayer", &WashHands::HandwashPlayer);
    c.field("GM", &WashHands::GM);
    c.field("CutCamera", &WashHands::CutCamera);
    c.field("Next", &WashHands::Next);
    c.op("WashingHands", &WashHands::WashingHands);
}

void WashHands::Start() { GM = GameManager::Find(object().world()); }

void WashHands::OnTriggerEnter(Object& other) {
    if (other.tag() != tags::kPlayer) return;
    // Only the volume's first child goes at once; its own object must remain until the routine is
    // over.
    object().world().Destroy(&FirstChildOf(object()));
    StartRoutine(WashingHands());
    OwnVolumeOff(*this);
}

Routine WashHands::WashingHands() {
    GM->ImageFade();
    co_await Wait(1);
    GM->GuiOff();
    GM->CharacterControlsOff();
    GM->CurrentPlayer()->SetActive(false);
    GM->MainCamera->SetActive(false);
    CutCamera->SetActive(true);
    // The shop selection is the index, so HandwashPlayer needs a figure for each value it can
    // take.
    Object& standIn = *HandwashPlayer.at(size_t(InAppPurchase::ID));
    // The player was switched off just above, so the search is told to include inactive objects.
    auto* wearing = GM->CurrentPlayer()->GetComponentInChildren<CharacterFigure>(true);
    if (auto* figure = standIn.GetComponentInChildren<CharacterFigure>(true); figure && wearing)
        figure->outfit = wearing->outfit;
    standIn.SetActive(true);
    AnimatorOf(standIn).Play("Wash");
    co_await Wait(4);
    // Reached 5 s after the routine began: 1 s of fade and 4 s of washing.
    GM->CurrentPlayer()->SetActive(true);
    GM->MainCamera->SetActive(true);
    CutCamera->SetActive(false);
    HandwashPlayer.at(size_t(InAppPurchase::ID))->SetActive(false);
    Next->SetActive(true);
    GM->GuiOn();
    GM->CharacterControls();
    DestroyOwnObject(*this);
}
