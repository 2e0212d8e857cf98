/*
 * Starts the race in one call, clearing the panel and the line before it passes the start on to
 * each runner's RacerJump.
 */
#include "vehicles/race_starter.h"

#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/require.h"
#include "vehicles/racer_jump.h"

HS_REGISTER(RaceStarter, hs::Component) {
    c.field("Opponents", &RaceStarter::Opponents);
    c.field("GM", &RaceStarter::GM);
    c.field("StartLine", &RaceStarter::StartLine);
    c.op("LetsRun", &RaceStarter::LetsRun);
}

void RaceStarter::Start() { GM = GameManager::Find(engine().world()); }

void RaceStarter::LetsRun() {
    GM->LevelNineRace->SetActive(false);
    StartLine->SetActive(false);
    // Each entry is dereferenced unchecked, so Opponents must hold no empty references.
    for (const hs::Ref<hs::Object>& runner : Opponents)
        hs::Require<RacerJump>(*runner).RaceStarted();
}
