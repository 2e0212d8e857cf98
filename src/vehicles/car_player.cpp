#include "vehicles/car_player.h"

#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/require.h"
#include "platform/packages/car/car_controller.h"
#include "platform/packages/minimap.h"
#include "platform/physics/rigidbody.h"
#include "vehicles/car_exit.h"

HS_REGISTER(CarPlayer, hs::Component) {
    c.field("SitPlayer", &CarPlayer::SitPlayer);
    c.field("OutPosition", &CarPlayer::OutPosition);
    c.field("GM", &CarPlayer::GM);
    c.field("temp", &CarPlayer::temp);
    c.field("NextParticle1", &CarPlayer::NextParticle1);
    c.field("NextParticle10", &CarPlayer::NextParticle10);
    c.op("EnterInCar", &CarPlayer::EnterInCar);
    c.op("EnteringInCar", &CarPlayer::EnteringInCar);
    c.op("OutOfCar", &CarPlayer::OutOfCar);
}

void CarPlayer::Start() { GM = GameManager::Find(engine().world()); }

void CarPlayer::EnterInCar() {
    GM->GuiOff();
    GM->ImageFade();
    Invoke(&CarPlayer::EnteringInCar, kSwapDelay);
}

void CarPlayer::EnteringInCar() {
    GM->PlayerCar();
    GM->CarControls();
    hs::Object& car = *GM->Car;
    hs::Require<hs::CarController>(car).SetEnabled(true);
    hs::Rigidbody& body = hs::Require<hs::Rigidbody>(car);
    body.drag = kDrivingDrag;
    body.isKinematic = false;
    // The level's marker shows the way from the first time in; the mission
    // may take it away later, and getting back in must not bring it back.
    if (!markerShown_) {
        markerShown_ = true;
        if (GM->Level == 0)
            NextParticle1->SetActive(true);
        else if (GM->Level == 19)
            NextParticle10->SetActive(true);
    }
    SitPlayer->SetActive(false);
    GM->CarInButton->SetActive(false);
    if (temp) temp->SetActive(true);
}

void CarPlayer::OutOfCar() {
    hs::Require<hs::Rigidbody>(*GM->Car).drag = kParkedDrag;
    GM->MainCamera->SetActive(true);
    GM->CarCamera->SetActive(false);
    hs::Ref<hs::Object> player = GM->CurrentPlayer();
    // Beside the driver's door wherever the car stands; OutPosition only when
    // the car is boxed in on every side.
    std::optional<CarExit> exit = FindCarExit(engine(), *GM->Car, *SitPlayer);
    player->SetPosition(exit ? exit->position : OutPosition->position());
    player->SetRotation(exit ? exit->rotation : OutPosition->rotation());
    player->SetActive(true);
    // The car-door zone is back, so he can get in again at the driver's door.
    SitPlayer->SetActive(true);
    hs::Require<hs::MiniMap>(*GM->Map).Follow(player.get());
    GM->CharacterControls();
    GM->Bag->SetActive(true);
    // Getting in hid the pause and info buttons and the clock; on foot they
    // are back, unless the level has already ended.
    if (!GM->outcomeStarted()) GM->GuiOn();
}
