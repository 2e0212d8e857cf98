/*
 * Gives the car model's renderer the material chosen by number and saves that number.
 */
#include "player/outfits/car_colors.h"

#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_store.h"
#include "player/outfits/renderer_material.h"

HS_REGISTER(CarColors, hs::Component) {
    c.field("mat", &CarColors::mat);
    c.field("GM", &CarColors::GM);
    c.field("LamboModel", &CarColors::LamboModel);
    c.op("ChangeMaterial", &CarColors::ChangeMaterial);
}

void CarColors::Start() { GM = GameManager::Find(object().world()); }

void CarColors::ChangeMaterial(int32_t value) {
    // at() throws on a number without a material, negative ones included, so the line below never
    // saves such a number.
    RendererMaterial(*LamboModel) = mat.at(size_t(value));
    engine().prefs().SetInt("color", value);
}
