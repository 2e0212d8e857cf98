#include "world/hide_me.h"

#include "platform/core/object.h"
#include "world/tags.h"

HS_REGISTER(HideMe, hs::Component) {}

void HideMe::OnTriggerEnter(hs::Object& other) {
    if (other.tag() == tags::kOtherPlayers) other.SetActive(false);
}
