#pragma once
// A proximity watcher on the player character: it keeps its distances to two
// other characters and raises the level controller's LevelFail when either
// comes within 2 units (nothing in the game acts on that flag yet).
#include "platform/core/registry.h"

class GameManager;

class Player : public hs::Component {
    HS_COMPONENT(Player)
public:
    hs::Ref<GameManager> GM;
    float distanceBoy = 0;  // refreshed every frame
    hs::Ref<hs::Object> Boy;
    float distanceGirl = 0;
    hs::Ref<hs::Object> Girl;

    static constexpr float kTooClose = 2;

    void Start() override;
    void Update() override;
};
