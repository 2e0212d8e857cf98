/*
 * Maps the tag of whatever crosses the line to a win or a loss, keeping no record itself of who
 * came first.
 */
#include "vehicles/race_finish.h"

#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/tags.h"

HS_REGISTER(RaceFinish, hs::Component) { c.field("GM", &RaceFinish::GM); }

void RaceFinish::Start() { GM = GameManager::Find(engine().world()); }

void RaceFinish::OnTriggerEnter(hs::Object& other) {
    if (other.tag() == tags::kPlayer) GM->LevelComplete();
    if (other.tag() == tags::kOtherPlayers) GM->failLevel();
}
