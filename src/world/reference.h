#pragma once
// Marks the object that carries the dialogue box: mission scripts find that
// object through the scene's Reference. `GM` is kept for the scene data; no
// code reads it.
#include "platform/core/registry.h"

class GameManager;

class Reference : public hs::Component {
    HS_COMPONENT(Reference)
public:
    hs::Ref<GameManager> GM;
};
