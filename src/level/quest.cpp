#include "level/quest.h"

HS_REGISTER(Quest, hs::Component) { c.field("LevelStatements", &Quest::LevelStatements); }
HS_REGISTER(WinStatement, hs::Component) { c.field("LevelWinStatements", &WinStatement::LevelWinStatements); }
