/*
 * Registers the two text lists with their component types, each held to kLevelCount entries.
 */
#include "level/quest.h"

#include "level/levels.h"

HS_REGISTER(Quest, hs::Component) {
    c.field("LevelStatements", &Quest::LevelStatements).entries(kLevelCount);
}
HS_REGISTER(WinStatement, hs::Component) {
    c.field("LevelWinStatements", &WinStatement::LevelWinStatements).entries(kLevelCount);
}
