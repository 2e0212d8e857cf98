/*
 * Registers the authored places and looks up the level's GameManager at scene start.
 */
#include "world/positions.h"

#include "level/game_manager.h"
#include "platform/core/world.h"

HS_REGISTER(Positions, hs::Component) {
    c.field("otherPositions", &Positions::otherPositions);
    c.field("GM", &Positions::GM);
}

void Positions::Start() { GM = GameManager::Find(object().world()); }
