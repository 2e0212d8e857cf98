/*
 * Runs the dance as a chain of timed steps around one index, count, which picks both the button
 * and the animation state. StartDance shows the first button after 2 s, Dance answers a press, and
 * NextDance moves the index on or ends the level.
 */
#include "activities/do_the_dance.h"

#include "activities/activity_steps.h"
#include "level/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/scene_access.h"

using namespace hs;

HS_REGISTER(DoTheDance, Component) {
    c.field("GM", &DoTheDance::GM);
    c.field("Anims", &DoTheDance::Anims);
    c.field("DanceButtons", &DoTheDance::DanceButtons);
    c.field("Player", &DoTheDance::Player);
    c.op("StartDance", &DoTheDance::StartDance);
    c.op("Dance", &DoTheDance::Dance);
    c.op("NextDance", &DoTheDance::NextDance);
}

void DoTheDance::Start() { StartRoutine(StartDance()); }

Routine DoTheDance::StartDance() {
    GM = GameManager::Find(object().world());
    co_await Wait(2);
    DanceButtons.at(size_t(count))->SetActive(true);
}

void DoTheDance::Dance() {
    AnimatorOf(*Player).Play(Anims.at(size_t(count)));
    // Hidden before the wait, so the same move cannot be pressed twice.
    DanceButtons.at(size_t(count))->SetActive(false);
    StartRoutine(NextDance());
}

Routine DoTheDance::NextDance() {
    co_await Wait(4);
    if (count >= kLastMove) {
        GM->StartRoutine(GM->LevelSuccessful());
    } else {
        // The index runs from 0 to kLastMove, so both lists need five entries.
        ++count;
        DanceButtons.at(size_t(count))->SetActive(true);
    }
}
