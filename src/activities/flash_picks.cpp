/*
 * Shows a pick button while the player is in the volume and, once it is pressed, fades an overlay
 * step by step. pickAllItems starts PickingAllItems, which waits a frame and starts
 * PickedAllItems; that routine starts itself again until the overlay's alpha is used up.
 */
#include "activities/flash_picks.h"

#include "activities/activity_steps.h"
#include "level/game_manager.h"
#include "platform/core/tags.h"

using namespace hs;

HS_REGISTER(FlashPicks, Component) {
    c.field("PickBtn", &FlashPicks::PickBtn);
    c.field("FlashImage", &FlashPicks::FlashImage);
    c.field("PickProducts", &FlashPicks::PickProducts);
    c.field("NextParticle", &FlashPicks::NextParticle);
    c.field("ItemsStatus", &FlashPicks::ItemsStatus);
    c.field("GM", &FlashPicks::GM);
    c.op("pickAllItems", &FlashPicks::pickAllItems);
    c.op("PickingAllItems", &FlashPicks::PickingAllItems);
    c.op("PickedAllItems", &FlashPicks::PickedAllItems);
}

// From an alpha of 1, 33 steps leave about 0.01 and the 34th takes it below 0.
static constexpr float kFadeStep = 0.03f;

void FlashPicks::Start() { GM = GameManager::Find(object().world()); }

void FlashPicks::OnTriggerStay(Object& other) {
    if (other.tag() == tags::kPlayer) PickBtn->SetActive(true);
}

void FlashPicks::OnTriggerExit(Object& other) {
    if (other.tag() == tags::kPlayer) PickBtn->SetActive(false);
}

void FlashPicks::pickAllItems() {
    PickBtn->SetActive(false);
    // With the volume off, OnTriggerStay cannot bring the button back during the fade.
    OwnVolumeOff(*this);
    StartRoutine(PickingAllItems());
}

Routine FlashPicks::PickingAllItems() {
    co_await NextFrame();
    StartRoutine(PickedAllItems());
}

Routine FlashPicks::PickedAllItems() {
    // Each pass takes one step and hands over to a new routine; an alpha already at 0 goes
    // straight to the clean-up.
    if (FlashImage->alpha > 0) {
        FlashImage->alpha -= kFadeStep;
        co_await Wait(0.00006);
        StartRoutine(PickedAllItems());
        co_return;
    }
    FlashImage->object().SetActive(false);
    DestroyOwnObject(*this);
    if (NextParticle) NextParticle->SetActive(true);
}
