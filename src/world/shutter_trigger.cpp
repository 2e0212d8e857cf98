/*
 * Drives the shutter's "up" flag from the trigger steps, through a handle resolved in Start.
 */
#include "world/shutter_trigger.h"

#include "platform/core/tags.h"

HS_REGISTER(ShutterTrigger, hs::Component) { c.field("Shutter", &ShutterTrigger::Shutter); }

void ShutterTrigger::Start() { up_ = hs::AnimatorFlag(hs::AnimatorOf(*Shutter), "up"); }

void ShutterTrigger::OnTriggerStay(hs::Object& other) {
    // Set again on every stay step, not just on entry.
    if (other.tag() == tags::kPlayer) up_.Set(true);
}

void ShutterTrigger::OnTriggerExit(hs::Object& other) {
    if (other.tag() == tags::kPlayer) up_.Set(false);
}
