/*
 * Runs a bath scene when the player enters the trigger: things are hidden at once, then a routine
 * plays the cut scene and shows them again. Start must have found GM before the routine uses it.
 */
#include "activities/bathroom.h"

#include "activities/activity_steps.h"
#include "level/game_manager.h"
#include "platform/core/scene_access.h"
#include "platform/core/tags.h"

using namespace hs;

HS_REGISTER(Bathroom, Component) {
    c.field("GM", &Bathroom::GM);
    c.field("ThisParticle", &Bathroom::ThisParticle);
    c.field("NextParticle", &Bathroom::NextParticle);
    c.field("ObjectsOnOff", &Bathroom::ObjectsOnOff);
    c.op("GoScene", &Bathroom::GoScene);
}

void Bathroom::Start() { GM = GameManager::Find(object().world()); }

void Bathroom::OnTriggerEnter(Object& other) {
    if (other.tag() != tags::kPlayer) return;
    ThisParticle->SetActive(false);
    SetEachActive(ObjectsOnOff, false);
    StartRoutine(GoScene());
}

Routine Bathroom::GoScene() {
    co_await Wait(1);
    GM->EyeBlinkCutScene("Bath Time...", 2);
    // With the first wait, the objects return 1 + 6 = 7 after entry.
    co_await Wait(6);
    SetEachActive(ObjectsOnOff, true);
    NextParticle->SetActive(true);
    DestroyOwnObject(*this);
}
