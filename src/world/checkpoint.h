#pragma once
// One waypoint of a chain. The player reaching it removes it, adds 10 s to
// the level clock when BoostTime is set, and shows the next waypoint unless
// this is the last one (NoPoint). Other bodies change nothing.
#include "platform/core/registry.h"

class GameManager;

class Checkpoint : public hs::Component {
    HS_COMPONENT(Checkpoint)
public:
    hs::Ref<hs::Object> nextCheckpoint;  // inactive until this one is reached
    bool NoPoint = false;
    bool BoostTime = false;
    hs::Ref<GameManager> GM;

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
};
