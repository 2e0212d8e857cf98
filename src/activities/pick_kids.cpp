/*
 * Runs one stop as a single routine: the trigger starts PickingKids, whose two waits separate the
 * greeting, the fade and the rearranged scene, and whose last statement destroys the zone's own
 * object. The car's drag and the driving canvas are reached through GM, so Start must have found
 * the manager before the car arrives.
 */
#include "activities/pick_kids.h"

#include "activities/activity_steps.h"
#include "activities/car_braking.h"
#include "level/game_manager.h"
#include "platform/core/scene_access.h"
#include "world/player_car.h"

using namespace hs;

HS_REGISTER(PickKids, Component) {
    c.field("Next", &PickKids::Next);
    c.field("GM", &PickKids::GM);
    c.field("addedText", &PickKids::addedText);
    c.field("Statement", &PickKids::Statement);
    c.field("ControlStop", &PickKids::ControlStop);
    c.field("Enables", &PickKids::Enables);
    c.field("Disables", &PickKids::Disables);
    c.field("Greeters", &PickKids::Greeters);
    c.op("PickingKids", &PickKids::PickingKids);
    c.op("EnableObjects", &PickKids::EnableObjects);
    c.op("DisableObjects", &PickKids::DisableObjects);
}

void PickKids::Start() { GM = GameManager::Find(object().world()); }

void PickKids::OnTriggerEnter(Object& other) {
    if (IsPlayersCar(other)) StartRoutine(PickingKids());
}

Routine PickKids::PickingKids() {
    // Comes first because the routine then waits 3 s in all; a car rolling out and in again would
    // otherwise start a second stop.
    OwnVolumeOff(*this);
    SetDrag(*GM->Car, kStopDrag);
    GM->CarControlsCanvas->SetEnabled(false);
    for (auto& greeter : Greeters) AnimatorOf(*greeter).Play("Wave");
    co_await Wait(2);
    GM->ImageFade();
    co_await Wait(1);
    // Enabling runs before disabling, so an object named in both lists ends up hidden.
    EnableObjects();
    DisableObjects();
    SetDrag(*GM->Car, kRollingDrag);
    // The drag is released either way; addedText and Statement are used in this branch alone.
    if (!ControlStop) {
        GM->CarControlsCanvas->SetEnabled(true);
        addedText->object().SetActive(true);
        addedText->text = Statement;
    }
    Next->SetActive(true);
    DestroyOwnObject(*this);
}

void PickKids::EnableObjects() { SetEachActive(Enables, true); }
void PickKids::DisableObjects() { SetEachActive(Disables, false); }
