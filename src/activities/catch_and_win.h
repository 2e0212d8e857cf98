#pragma once
// The chase: a catch volume that runs with one of two runners. The player
// entering it stops that runner and counts a catch (class-wide, shared by
// every catch volume); the second catch completes the level. Each volume
// fires once and is removed.
#include "platform/core/registry.h"

class GameManager;

class CatchAndWin : public hs::Component {
    HS_COMPONENT(CatchAndWin)
public:
    hs::Ref<hs::Object> MyPlayer;       // the runner: Animator, agent and walker
    hs::Ref<GameManager> GM;            // set in the scene
    static inline int32_t Counter = 0;  // runners caught so far

    static constexpr int32_t kRunners = 2;

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
};
