/*
 * Serves two named walkers with one shared routine. The entering object's name selects one of two
 * constant Service records, and Serve reaches the destination and the lists through the member
 * pointers in it. The character itself travels in temp, which is why the trigger sets temp before
 * starting the routine.
 */
#include "activities/prize_take.h"

#include "activities/activity_steps.h"
#include "activities/walker_steps.h"
#include "platform/anim/animator.h"
#include "platform/core/scene_access.h"

using namespace hs;

HS_REGISTER(PrizeTake, Component) {
    c.field("name3", &PrizeTake::name3);
    c.field("dest3", &PrizeTake::dest3);
    c.field("EnableObjects3", &PrizeTake::EnableObjects3);
    c.field("DisableObjects3", &PrizeTake::DisableObjects3);
    c.field("temp", &PrizeTake::temp);
    c.field("Anim", &PrizeTake::Anim);
    c.field("name2", &PrizeTake::name2);
    c.field("dest2", &PrizeTake::dest2);
    c.field("EnableObjects2", &PrizeTake::EnableObjects2);
    c.field("DisableObjects2", &PrizeTake::DisableObjects2);
    c.op("NavigationNext3", &PrizeTake::NavigationNext3);
    c.op("NavigationNext2", &PrizeTake::NavigationNext2);
    c.op("Enables3", &PrizeTake::Enables3);
    c.op("Disables3", &PrizeTake::Disables3);
    c.op("Enables2", &PrizeTake::Enables2);
    c.op("Disables2", &PrizeTake::Disables2);
}

// The records hold pointers to members, not to objects, so one static pair fits every waypoint;
// Serve applies them to its own instance.
const PrizeTake::Service PrizeTake::kThree{&PrizeTake::dest3, &PrizeTake::EnableObjects3,
                                           &PrizeTake::DisableObjects3};
const PrizeTake::Service PrizeTake::kTwo{&PrizeTake::dest2, &PrizeTake::EnableObjects2,
                                         &PrizeTake::DisableObjects2};

void PrizeTake::OnTriggerEnter(Object& other) {
    // name3 is tested first, so if both names were equal the second branch would not be reached.
    // Other names are ignored.
    if (other.name == name3) {
        temp = &other;
        StartRoutine(NavigationNext3());
    } else if (other.name == name2) {
        temp = &other;
        StartRoutine(NavigationNext2());
    }
}

Routine PrizeTake::NavigationNext3() { return Serve(kThree); }
Routine PrizeTake::NavigationNext2() { return Serve(kTwo); }

// The service is held by reference across the waits, so it must outlive the routine; the static
// records do. From the start, the animation plays at 1 s, the lists switch at 1.5 s and the
// character walks on at 2.5 s.
Routine PrizeTake::Serve(const Service& service) {
    co_await Wait(1);
    AnimatorOf(*temp).Play(Anim);
    co_await Wait(0.5);
    SetEachActive(this->*service.enables, true);
    SetEachActive(this->*service.disables, false);
    co_await Wait(1);
    // Changes the destination only, since a character that walked in already has its walker
    // running.
    SendWalker(*temp, *(this->*service.dest));
}

void PrizeTake::Enables3() { SetEachActive(EnableObjects3, true); }
void PrizeTake::Disables3() { SetEachActive(DisableObjects3, false); }
void PrizeTake::Enables2() { SetEachActive(EnableObjects2, true); }
void PrizeTake::Disables2() { SetEachActive(DisableObjects2, false); }
