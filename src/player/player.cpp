/*
 * Measures each frame how far this object is from two others and reports closeness through the
 * level controller that Start looked up; both characters must be assigned in the scene.
 */
#include "player/player.h"

#include <glm/geometric.hpp>

#include "level/game_manager.h"
#include "platform/core/engine.h"

HS_REGISTER(Player, hs::Component) {
    c.field("GM", &Player::GM);
    c.field("distanceBoy", &Player::distanceBoy);
    c.field("Boy", &Player::Boy);
    c.field("distanceGirl", &Player::distanceGirl);
    c.field("Girl", &Player::Girl);
}

void Player::Start() { GM = GameManager::Find(engine().world()); }

void Player::Update() {
    const hs::Vec3 here = object().position();
    distanceBoy = glm::distance(here, Boy->position());
    distanceGirl = glm::distance(here, Girl->position());
    // The comparison is strict: 1.9 raises the flag, exactly 2 does not. Moving apart again does
    // not lower it here.
    if (distanceBoy < kTooClose || distanceGirl < kTooClose) GM->LevelFail = true;
}
