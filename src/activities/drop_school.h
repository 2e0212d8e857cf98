#pragma once
// The drop-off zone of the school run: the car driving in is braked hard
// for a second, then released, and the zone's follow-up objects show. The
// zone fires once: its collider goes off at once and the zone is removed at
// the end of the stop. It waits for the car: the father walking in on foot
// changes nothing.
#include <vector>

#include "platform/core/registry.h"

class GameManager;

class DropSchool : public hs::Component {
    HS_COMPONENT(DropSchool)
public:
    hs::Ref<hs::Object> temp;  // the body that entered
    std::vector<hs::Ref<hs::Object>> enableObjects;
    hs::Ref<hs::Object> Destination;  // not read
    hs::Ref<GameManager> GM;
    hs::Ref<hs::Object> FatherPositionOut, SonPositionOut, DaghterPositionOut,
        MotherPositionOut;                                                           // not read
    bool SonOut = false, DaughterOut = false, FatherOut = false, MotherOut = false;  // not read

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
    hs::Routine DropKids();
    void Enables();
};
