#pragma once
// The car's colour choice: each colour is a material, given whole to the car
// model's renderer; the choice is stored under the saved key "color" (and
// not read back). ChangeMaterial is bound to buttons, each passing its colour.
#include <cstdint>
#include <vector>

#include "platform/core/registry.h"
#include "platform/render/material.h"

class GameManager;

class CarColors : public hs::Component {
    HS_COMPONENT(CarColors)
public:
    std::vector<hs::Material> mat;   // one per colour number
    hs::Ref<GameManager> GM;         // looked up when the scene starts; not otherwise used
    hs::Ref<hs::Object> LamboModel;  // the car model whose renderer gets the material

    void Start() override;
    void ChangeMaterial(int32_t value);
};
