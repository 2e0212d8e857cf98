/*
 * Ties the race panel to the player's presence on the spot, with StartLine's active state telling
 * whether the race has begun.
 */
#include "vehicles/race_start_spot.h"

#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/tags.h"

HS_REGISTER(RaceStartSpot, hs::Component) {
    c.field("StartLine", &RaceStartSpot::StartLine);
    c.field("GM", &RaceStartSpot::GM);
}

void RaceStartSpot::Start() { GM = GameManager::Find(engine().world()); }

void RaceStartSpot::OnTriggerEnter(hs::Object& other) {
    if (other.tag() != tags::kPlayer || !StartLine->activeSelf()) return;
    GM->LevelNineRace->SetActive(true);
}

void RaceStartSpot::OnTriggerExit(hs::Object& other) {
    if (other.tag() != tags::kPlayer) return;
    GM->LevelNineRace->SetActive(false);
    // While the line is still up the spot stays active, so the player can step off and come back.
    if (!StartLine->activeSelf()) object().SetActive(false);
}
