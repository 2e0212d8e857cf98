/*
 * Sends a walker on in two steps, first the new goal and then, after a pause, the components that
 * move it.
 */
#include "world/assign_destinations.h"

#include "platform/core/log.h"
#include "platform/core/scene_access.h"
#include "platform/core/tags.h"
#include "world/nav_mesh_test.h"

HS_REGISTER(AssignDestinations, hs::Component) {
    c.field("NextDestination", &AssignDestinations::NextDestination);
    c.field("Person", &AssignDestinations::Person);
    c.op("StartWalk", &AssignDestinations::StartWalk);
}

void AssignDestinations::OnTriggerEnter(hs::Object& other) {
    if (other.tag() != tags::kTeachers) return;
    // NavMeshTest reads Destination every frame, so a walker already enabled turns to the new goal
    // at once, without waiting the 2 s.
    hs::Require<NavMeshTest>(*Person).Destination = NextDestination;
    Invoke(&AssignDestinations::StartWalk, 2);
}

void AssignDestinations::StartWalk() {
    hs::LogLine("idr b a na");
    hs::Require<hs::NavMeshAgent>(*Person).SetEnabled(true);
    hs::Require<NavMeshTest>(*Person).SetEnabled(true);
}
