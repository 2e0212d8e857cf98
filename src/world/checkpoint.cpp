/*
 * Advances a chain of waypoints, each one handing over to the next and optionally adding time to
 * the level clock.
 */
#include "world/checkpoint.h"

#include "level/game_manager.h"
#include "platform/core/tags.h"
#include "platform/core/world.h"
#include "world/time_bonus.h"

HS_REGISTER(Checkpoint, hs::Component) {
    c.field("nextCheckpoint", &Checkpoint::nextCheckpoint);
    c.field("NoPoint", &Checkpoint::NoPoint);
    c.field("BoostTime", &Checkpoint::BoostTime);
    c.field("GM", &Checkpoint::GM);
}

void Checkpoint::Start() { GM = GameManager::Find(object().world()); }

void Checkpoint::OnTriggerEnter(hs::Object& other) {
    if (other.tag() != tags::kPlayer) return;
    object().world().Destroy(&object());
    if (BoostTime) GM->timer += kTimeBonusSeconds;
    // nextCheckpoint is dereferenced unchecked, so it may be left unset only where NoPoint is
    // true.
    if (!NoPoint) nextCheckpoint->SetActive(true);
}
