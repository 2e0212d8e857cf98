#pragma once
// The goal of a level: when a body tagged "Player" enters, the play-mode
// interface goes and, WinDelay seconds later, the level succeeds and the goal
// removes itself. A goal reached by car (CarFinish) also brakes the entering
// body (drag 6) and hides the driving controls; the father on foot does not
// reach it. Each entry until the goal is gone starts the sequence again; the
// controller ends a level only once.
#include "platform/core/registry.h"

class GameManager;

class LevelFinisher : public hs::Component {
    HS_COMPONENT(LevelFinisher)
public:
    float WinDelay = 0;  // seconds of game time
    hs::Ref<GameManager> GM;
    bool CarFinish = false;

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
    hs::Routine WinLevel();
};
