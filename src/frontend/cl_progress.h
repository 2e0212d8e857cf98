#pragma once
// Stores progress when a won level is left: the next level under the given
// key, and "SavedLevel" raised to it (never lowered).
#include <string>

#include "platform/core/registry.h"

class CLProgress : public hs::Component {
    HS_COMPONENT(CLProgress)
public:
    void UpdateLevel(const std::string& key, int32_t currentLevel);
};
