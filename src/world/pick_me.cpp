#include "world/pick_me.h"

#include "platform/core/tags.h"
#include "platform/core/world.h"

HS_REGISTER(PickMe, GameManager) { c.field("GM", &PickMe::GM); }

// None of the controller's lifecycle steps may reach a PickMe: if GameManager
// gains one, it must be hidden above as well.
static_assert(!HS_OVERRIDES(PickMe, Awake) && !HS_OVERRIDES(PickMe, OnEnable) &&
              !HS_OVERRIDES(PickMe, OnDisable) && !HS_OVERRIDES(PickMe, Start) &&
              !HS_OVERRIDES(PickMe, Update) && !HS_OVERRIDES(PickMe, LateUpdate) &&
              !HS_OVERRIDES(PickMe, FixedUpdate) && !HS_OVERRIDES(PickMe, OnCollisionEnter) &&
              !HS_OVERRIDES(PickMe, OnDestroy));

void PickMe::OnTriggerEnter(hs::Object& other) {
    if (other.tag() == tags::kPlayer) object().world().Destroy(&object());
}
