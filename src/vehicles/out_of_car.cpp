/*
 * Moves a drive on to its next waypoint by showing Next and then destroying its own object; an
 * unset Next ends the chain.
 */
#include "vehicles/out_of_car.h"

#include "level/game_manager.h"
#include "platform/core/engine.h"

HS_REGISTER(OutOfCar, hs::Component) {
    c.field("GM", &OutOfCar::GM);
    c.field("Next", &OutOfCar::Next);
}

void OutOfCar::Start() { GM = GameManager::Find(engine().world()); }

void OutOfCar::OnTriggerEnter(hs::Object& other) {
    if (other.tag() != "Player") return;
    if (Next) Next->SetActive(true);
    engine().world().Destroy(&object());
}
