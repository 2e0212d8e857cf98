#include "activities/dog_walk.h"

#include "activities/activity_tags.h"
#include "activities/walker_steps.h"
#include "platform/anim/animation.h"
#include "platform/core/log.h"
#include "platform/core/scene_access.h"

using namespace hs;

HS_REGISTER(DogWalk, Component) {
    c.field("Dog", &DogWalk::Dog);
    c.field("WalkPlaces", &DogWalk::WalkPlaces);
    c.field("idle", &DogWalk::idle);
    c.field("run", &DogWalk::run);
    c.op("WalkNext", &DogWalk::WalkNext);
}

void DogWalk::OnTriggerEnter(Object& other) {
    // Only the waypoint it is heading for counts: the dog runs a little past
    // the one it reached and steps back into it while it stands, and a loop
    // waypoint it passes on the way is not its turn yet.
    if (other.tag() != tags::kDogWalk || !(WalkPlaces.at(size_t(i)) == &other)) return;
    Require<Animation>(*Dog).CrossFade(idle);
    LogLine("a");
    if (i < int32_t(WalkPlaces.size()) - 1)
        ++i;
    else
        i = 0;
    LogLine("c{}", WalkPlaces.at(size_t(i))->name);
    StartRoutine(WalkNext());
}

// The dog stands at the waypoint it reached for two seconds, then runs on:
// its walker keeps the reached waypoint as its destination until then.
Routine DogWalk::WalkNext() {
    LogLine("aaaa na");
    co_await Wait(2);
    SendWalker(*Dog, *WalkPlaces.at(size_t(i)));
    Require<Animation>(*Dog).CrossFade(run);
}
