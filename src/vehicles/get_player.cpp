/*
 * Looks up the level's controller at scene start and keeps it in GM.
 */
#include "vehicles/get_player.h"

#include "level/game_manager.h"
#include "platform/core/engine.h"

HS_REGISTER(GetPlayer, hs::Component) { c.field("GM", &GetPlayer::GM); }

void GetPlayer::Start() { GM = GameManager::Find(engine().world()); }
