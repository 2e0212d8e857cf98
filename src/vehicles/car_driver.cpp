/*
 * Polls the level's state each frame and switches the seated figure to match it, so getting in or
 * out of the car needs no call to this component.
 */
#include "vehicles/car_driver.h"

#include "level/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/require.h"
#include "platform/core/world.h"
#include "platform/packages/car/car_controller.h"
#include "platform/render/character_figure.h"

HS_REGISTER(CarDriver, hs::Component) {
    c.field("figure", &CarDriver::figure);
    c.field("GM", &CarDriver::GM);
}

void CarDriver::Start() { GM = GameManager::Find(object().world()); }

void CarDriver::Update() {
    if (!GM || !figure || GM->Player.empty()) return;
    const hs::Object* father = GM->CurrentPlayer();
    auto* controller = GetComponent<hs::CarController>();
    bool driving = father && !father->activeSelf() && controller && controller->enabled();
    // The figure's own active state is the memory here: dressing and Play run only on the frame
    // the state changes, not on every frame of driving.
    if (driving == figure->activeSelf()) return;
    if (driving) Dress(*father);
    figure->SetActive(driving);
    if (driving) hs::Require<hs::Animator>(*figure).Play("Drive");
}

// Runs while the father is inactive; if he has no CharacterFigure, the seated one keeps its
// earlier look.
void CarDriver::Dress(const hs::Object& father) {
    auto* from = father.GetComponentInChildren<hs::CharacterFigure>(true);
    auto& to = hs::Require<hs::CharacterFigure>(*figure);
    if (!from) return;
    to.model = from->model;
    to.outfit = from->outfit;
    to.height = from->height;
}
