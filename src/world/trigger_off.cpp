/*
 * Adds the bonus seconds to the level clock when the player enters, then removes the whole object,
 * not just this component.
 */
#include "world/trigger_off.h"

#include "level/game_manager.h"
#include "platform/core/tags.h"
#include "platform/core/world.h"
#include "world/time_bonus.h"

HS_REGISTER(TriggerOff, hs::Component) { c.field("GM", &TriggerOff::GM); }

void TriggerOff::OnTriggerEnter(hs::Object& other) {
    if (other.tag() != tags::kPlayer) return;
    GM->timer += kTimeBonusSeconds;
    object().world().Destroy(&object());
}
