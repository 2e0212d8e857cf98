#pragma once
// The spot behind the race's start line: the race panel (the controller's
// LevelNineRace, with its GO button) is up while the player stands on it and
// goes when he steps off, so the race can only be started from the line.
// Once the race is on (the start line is down) the spot has done its job: the
// player's leaving it switches it off, and its map marker with it.
#include "platform/core/registry.h"

class GameManager;

class RaceStartSpot : public hs::Component {
    HS_COMPONENT(RaceStartSpot)
public:
    hs::Ref<hs::Object> StartLine;  // down once the race has begun
    hs::Ref<GameManager> GM;        // looked up when the scene starts

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
    void OnTriggerExit(hs::Object& other) override;
};
