#include "world/assign_destinations.h"

#include "platform/core/log.h"
#include "world/nav_mesh_test.h"
#include "world/scene_access.h"
#include "world/tags.h"

HS_REGISTER(AssignDestinations, hs::Component) {
    c.field("NextDestination", &AssignDestinations::NextDestination);
    c.field("Person", &AssignDestinations::Person);
    c.op("StartWalk", &AssignDestinations::StartWalk);
}

void AssignDestinations::OnTriggerEnter(hs::Object& other) {
    if (other.tag() != tags::kTeachers) return;
    Require<NavMeshTest>(*Person).Destination = NextDestination;
    Invoke(&AssignDestinations::StartWalk, 2);
}

void AssignDestinations::StartWalk() {
    hs::LogLine("idr b a na");
    Require<hs::NavMeshAgent>(*Person).SetEnabled(true);
    Require<NavMeshTest>(*Person).SetEnabled(true);
}
