/*
 * Holds the player's car for a moment by changing its drag, then lets it go. OnTriggerEnter brakes
 * and remembers the body, and DropKids does the rest after the wait: release, follow-up objects,
 * removal.
 */
#include "activities/drop_school.h"

#include "activities/activity_steps.h"
#include "activities/car_braking.h"
#include "level/game_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene_access.h"
#include "world/player_car.h"

using namespace hs;

HS_REGISTER(DropSchool, Component) {
    c.field("temp", &DropSchool::temp);
    c.field("enableObjects", &DropSchool::enableObjects);
    c.field("Destination", &DropSchool::Destination);
    c.field("GM", &DropSchool::GM);
    c.field("FatherPositionOut", &DropSchool::FatherPositionOut);
    c.field("SonPositionOut", &DropSchool::SonPositionOut);
    c.field("DaghterPositionOut", &DropSchool::DaghterPositionOut);
    c.field("MotherPositionOut", &DropSchool::MotherPositionOut);
    c.field("SonOut", &DropSchool::SonOut);
    c.field("DaughterOut", &DropSchool::DaughterOut);
    c.field("FatherOut", &DropSchool::FatherOut);
    c.field("MotherOut", &DropSchool::MotherOut);
    c.op("DropKids", &DropSchool::DropKids);
    c.op("Enables", &DropSchool::Enables);
}

void DropSchool::Start() { GM = GameManager::Find(object().world()); }

void DropSchool::OnTriggerEnter(Object& other) {
    if (!IsPlayersCar(other)) return;
    // Goes off before the wait, so the car cannot start a second stop while this one runs.
    OwnVolumeOff(*this);
    SetDrag(other, kStopDrag);
    // DropKids runs on after this call has returned, so the body to release is kept in a field.
    temp = &other;
    StartRoutine(DropKids());
}

Routine DropSchool::DropKids() {
    LogLine("2");
    co_await Wait(1);
    LogLine("3");
    // Releases the same body that was braked, taking its drag from 5 to 0.05.
    SetDrag(*temp, kRollingDrag);
    Enables();
    DestroyOwnObject(*this);
}

void DropSchool::Enables() { SetEachActive(enableObjects, true); }
