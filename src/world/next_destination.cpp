/*
 * Redirects a walker by rewriting its Destination; a walker that is switched off is not enabled
 * here.
 */
#include "world/next_destination.h"

#include "platform/core/scene_access.h"
#include "platform/core/tags.h"
#include "world/nav_mesh_test.h"

HS_REGISTER(NextDestination, hs::Component) { c.field("Next", &NextDestination::Next); }

void NextDestination::OnTriggerEnter(hs::Object& other) {
    if (other.tag() == tags::kOtherPlayers) hs::Require<NavMeshTest>(other).Destination = Next;
}
