/*
 * Plays a short cut-away in two halves: the trigger brakes the car and swaps cameras, and the
 * delayed CarDekho swaps them back and moves the mission on.
 */
#include "vehicles/tyre_burst.h"

#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/require.h"
#include "platform/physics/rigidbody.h"
#include "world/player_car.h"

HS_REGISTER(TyreBurst, hs::Component) {
    c.field("GM", &TyreBurst::GM);
    c.field("CutCamera", &TyreBurst::CutCamera);
    c.field("Next", &TyreBurst::Next);
    c.op("CarDekho", &TyreBurst::CarDekho);
}

void TyreBurst::Start() { GM = GameManager::Find(engine().world()); }

void TyreBurst::OnTriggerEnter(hs::Object& other) {
    if (!IsPlayersCar(other)) return;
    hs::Require<hs::Rigidbody>(other).drag = kBurstDrag;
    GM->CarCamera->SetActive(false);
    GM->CarControlsCanvas->SetEnabled(false);
    CutCamera->SetActive(true);
    // The trigger object has to last until this call, which is why CarDekho, not the entry,
    // destroys it.
    Invoke(&TyreBurst::CarDekho, kCutAway);
}

void TyreBurst::CarDekho() {
    GM->CarCamera->SetActive(true);
    CutCamera->SetActive(false);
    Next->SetActive(true);
    engine().world().Destroy(&object());
}
