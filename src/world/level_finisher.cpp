/*
 * Turns the player's arrival into a delayed win, with the entry handler changing the interface and
 * the WinLevel coroutine waiting and ending the level.
 */
#include "world/level_finisher.h"

#include "level/game_manager.h"
#include "platform/core/tags.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "world/player_car.h"

HS_REGISTER(LevelFinisher, hs::Component) {
    c.field("WinDelay", &LevelFinisher::WinDelay);
    c.field("GM", &LevelFinisher::GM);
    c.field("CarFinish", &LevelFinisher::CarFinish);
    c.op("WinLevel", &LevelFinisher::WinLevel);
}

static constexpr float kCarFinishDrag = 6;

void LevelFinisher::Start() { GM = GameManager::Find(object().world()); }

void LevelFinisher::OnTriggerEnter(hs::Object& other) {
    if (other.tag() != tags::kPlayer) return;
    if (CarFinish) {
        // Tested before anything changes, so the father on foot neither loses the interface nor
        // starts the countdown at a car goal.
        if (!IsPlayersCar(other)) return;
        other.GetComponent<hs::Rigidbody>()->drag = kCarFinishDrag;
        GM->CarControlsCanvas->SetEnabled(false);
    }
    GM->GuiOff();
    StartRoutine(WinLevel());
}

hs::Routine LevelFinisher::WinLevel() {
    // The goal stays in place during this wait and is destroyed only after the level has been
    // completed.
    co_await hs::Wait(WinDelay);
    GM->LevelComplete();
    object().world().Destroy(&object());
}
