#include "world/next_destination.h"

#include "world/nav_mesh_test.h"
#include "world/scene_access.h"
#include "world/tags.h"

HS_REGISTER(NextDestination, hs::Component) { c.field("Next", &NextDestination::Next); }

void NextDestination::OnTriggerEnter(hs::Object& other) {
    if (other.tag() == tags::kOtherPlayers) Require<NavMeshTest>(other).Destination = Next;
}
