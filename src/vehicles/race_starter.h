#pragma once
// The race start: LetsRun hides the race panel and the start line and sets
// every opponent running (each carries a RacerJump). It decides nothing
// about who wins.
#include <vector>

#include "platform/core/registry.h"

class GameManager;

class RaceStarter : public hs::Component {
    HS_COMPONENT(RaceStarter)
public:
    std::vector<hs::Ref<hs::Object>> Opponents;
    hs::Ref<GameManager> GM;
    hs::Ref<hs::Object> StartLine;

    void Start() override;
    void LetsRun();
};
