#include "activities/dog_walk.h"

#include "activities/activity_tags.h"
#include "activities/walker_steps.h"
#include "platform/anim/animation.h"
#include "platform/core/log.h"
#include "world/scene_access.h"

using namespace hs;

HS_REGISTER(DogWalk, Component) {
    c.field("Dog", &DogWalk::Dog);
    c.field("WalkPlaces", &DogWalk::WalkPlaces);
    c.field("idle", &DogWalk::idle);
    c.field("run", &DogWalk::run);
    c.op("WalkNext", &DogWalk::WalkNext);
}

void DogWalk::OnTriggerEnter(Object& other) {
    if (other.tag() != tags::kDogWalk) return;
    Require<Animation>(*Dog).CrossFade(idle);
    LogLine("a");
    if (i < int32_t(WalkPlaces.size()) - 1)
        ++i;
    else
        i = 0;
    Object& next = *WalkPlaces.at(size_t(i));
    SendWalker(*Dog, next);
    LogLine("c{}", next.name);
    StartRoutine(WalkNext());
}

Routine DogWalk::WalkNext() {
    LogLine("aaaa na");
    co_await Wait(2);
    Require<Animation>(*Dog).CrossFade(run);
}
