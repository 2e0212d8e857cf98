/*
 * Adds one to the counter of each event kind received and lets Saw note who it was with, so
 * lastOther and lastTag describe the latest event whatever its kind.
 */
#include "platform/physics/physics_event_counter.h"

#include "platform/core/object.h"

namespace hs {

HS_REGISTER(PhysicsEventCounter, Component) {
    c.field("enters", &PhysicsEventCounter::enters);
    c.field("stays", &PhysicsEventCounter::stays);
    c.field("exits", &PhysicsEventCounter::exits);
    c.field("contacts", &PhysicsEventCounter::contacts);
    c.field("lastOther", &PhysicsEventCounter::lastOther);
    c.field("lastTag", &PhysicsEventCounter::lastTag);
}

void PhysicsEventCounter::Saw(Object& other) {
    lastOther = &other;
    // Held as text of its own, so the tag stays readable once the other object is gone.
    lastTag = other.tag();
}

void PhysicsEventCounter::OnTriggerEnter(Object& other) {
    ++enters;
    Saw(other);
}

void PhysicsEventCounter::OnTriggerStay(Object& other) {
    ++stays;
    Saw(other);
}

void PhysicsEventCounter::OnTriggerExit(Object& other) {
    ++exits;
    Saw(other);
}

void PhysicsEventCounter::OnCollisionEnter(Object& other) {
    ++contacts;
    Saw(other);
}

}  // namespace hs
