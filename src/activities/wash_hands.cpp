#include "activities/wash_hands.h"

#include "activities/activity_steps.h"
#include "economy/in_app_purchase.h"
#include "level/game_manager.h"
#include "platform/core/world.h"
#include "world/tags.h"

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
    HandwashPlayer.at(size_t(InAppPurchase::ID))->SetActive(true);
    co_await Wait(4);
    GM->CurrentPlayer()->SetActive(true);
    GM->MainCamera->SetActive(true);
    CutCamera->SetActive(false);
    HandwashPlayer.at(size_t(InAppPurchase::ID))->SetActive(false);
    Next->SetActive(true);
    GM->GuiOn();
    GM->CharacterControls();
    DestroyOwnObject(*this);
}
