/*
 * Carries the ceremony from one player entry to the first winner's walk. The trigger closes the
 * volume, starts the eye-blink and hands over to TakePrize, which switches both lists, waits, and
 * then sends Person1 off.
 */
#include "activities/prize_distribution.h"

#include "activities/activity_steps.h"
#include "activities/walker_steps.h"
#include "level/game_manager.h"
#include "platform/core/scene_access.h"
#include "platform/core/tags.h"

using namespace hs;

HS_REGISTER(PrizeDistribution, Component) {
    c.field("Person1", &PrizeDistribution::Person1);
    c.field("Destination1", &PrizeDistribution::Destination1);
    c.field("EnableObjects", &PrizeDistribution::EnableObjects);
    c.field("DisableObjects", &PrizeDistribution::DisableObjects);
    c.field("GM", &PrizeDistribution::GM);
    c.op("TakePrize", &PrizeDistribution::TakePrize);
    c.op("Enables", &PrizeDistribution::Enables);
    c.op("Disables", &PrizeDistribution::Disables);
}

void PrizeDistribution::Start() { GM = GameManager::Find(object().world()); }

void PrizeDistribution::OnTriggerEnter(Object& other) {
    if (other.tag() != tags::kPlayer) return;
    OwnVolumeOff(*this);
    GM->EyeBlinkCutScene("Best Performances Prize Distribution", 4);
    StartRoutine(TakePrize());
}

Routine PrizeDistribution::TakePrize() {
    // The lists are switched ahead of the wait, so the ceremony's objects are in place well before
    // the winner moves. An object in both lists ends up off.
    Enables();
    Disables();
    co_await Wait(10);
    // StartWalker also enables the walker and its agent, which a winner who has been standing
    // still needs; a new destination alone would not switch them on.
    StartWalker(*Person1, *Destination1);
}

void PrizeDistribution::Enables() { SetEachActive(EnableObjects, true); }
void PrizeDistribution::Disables() { SetEachActive(DisableObjects, false); }
