#pragma once
// The race's finish line: whoever crosses it first decides the race. The
// player ("Player") first wins the level; a runner ("OtherPlayers") first
// loses it. The level controller ends a level only once, so whoever comes
// second changes nothing.
#include "platform/core/registry.h"

class GameManager;

class RaceFinish : public hs::Component {
    HS_COMPONENT(RaceFinish)
public:
    hs::Ref<GameManager> GM;  // looked up when the scene starts

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
};
