#pragma once
// Data holders on the level controller's object: the instruction text and the
// win text of each level (one entry per level, set in the scene).
#include <string>
#include <vector>

#include "platform/core/registry.h"

class Quest : public hs::Component {
    HS_COMPONENT(Quest)
public:
    std::vector<std::string> LevelStatements;
};

class WinStatement : public hs::Component {
    HS_COMPONENT(WinStatement)
public:
    std::vector<std::string> LevelWinStatements;
};
