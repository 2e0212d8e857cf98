/*
 * Runs a level's closing sequence from one trigger: the entry starts the blink and the coroutine
 * together, and the coroutine alone carries it on to LevelComplete.
 */
#include "story/use_eye_cut.h"

#include "level/game_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene_access.h"
#include "platform/core/world.h"

HS_REGISTER(UseEyeCut, hs::Component) {
    c.field("GM", &UseEyeCut::GM);
    c.field("EnableObjects", &UseEyeCut::EnableObjects);
    c.field("DisableObjects", &UseEyeCut::DisableObjects);
    c.field("Statement", &UseEyeCut::Statement);
    c.field("Time", &UseEyeCut::Time);
    c.op("EnablesDisables", &UseEyeCut::EnablesDisables);
}

void UseEyeCut::Start() { GM = GameManager::Find(object().world()); }

void UseEyeCut::OnTriggerEnter(hs::Object& other) {
    if (other.tag() != "Player") return;
    GM->Controls->SetActive(false);
    GM->EyeBlinkCutScene(Statement, Time);
    StartRoutine(EnablesDisables());
}

hs::Routine UseEyeCut::EnablesDisables() {
    co_await hs::Wait(2);
    hs::SetEachActive(EnableObjects, true);
    hs::SetEachActive(DisableObjects, false);
    // Counted from the object swap, so the level completes 2 + 10 = 12 s after entry; neither wait
    // depends on Time.
    co_await hs::Wait(10);
    hs::LogLine("Mukea nai?");
    GM->LevelComplete();
}
