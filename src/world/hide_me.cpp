/*
 * Deactivates characters who enter rather than destroying them, so their objects still exist.
 */
#include "world/hide_me.h"

#include "platform/core/object.h"
#include "platform/core/tags.h"

HS_REGISTER(HideMe, hs::Component) {}

void HideMe::OnTriggerEnter(hs::Object& other) {
    if (other.tag() == tags::kOtherPlayers) other.SetActive(false);
}
