/*
 * Toggles by ObjectUsed's own active flag, so an inactive parent does not change the outcome.
 */
#include "story/on_off.h"

#include "platform/core/object.h"

HS_REGISTER(OnOff, hs::Component) {
    c.field("ObjectUsed", &OnOff::ObjectUsed);
    c.op("KroOnOff", &OnOff::KroOnOff);
}

void OnOff::KroOnOff() { ObjectUsed->SetActive(!ObjectUsed->activeSelf()); }
