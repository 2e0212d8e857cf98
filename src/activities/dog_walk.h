#pragma once
// The dog's walk, on the dog: it runs from waypoint to waypoint in a loop.
// Each waypoint is a trigger volume tagged "DogWalk"; when the dog meets the
// one it was heading for it stands there (its clip player fades to `idle`)
// for 2 s, then runs on (fading to `run`) to the next waypoint, wrapping to
// the first after the last.
#include <string>
#include <vector>

#include "platform/core/registry.h"

class DogWalk : public hs::Component {
    HS_COMPONENT(DogWalk)
public:
    hs::Ref<hs::Object> Dog;                      // clip player and walker
    std::vector<hs::Ref<hs::Object>> WalkPlaces;  // the loop's waypoints, in order
    std::string idle;
    std::string run;

    void OnTriggerEnter(hs::Object& other) override;
    hs::Routine WalkNext();

private:
    int32_t i = 0;  // the waypoint the dog is heading for
};
