#pragma once
// Marks the figures of the party's dance floor; it has no fields and no
// operations.
#include "platform/core/registry.h"

class Dancers : public hs::Component {
    HS_COMPONENT(Dancers)
};
