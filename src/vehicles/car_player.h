#pragma once
// Getting into the family car and out again, on the car.
//
// EnterInCar (the get-in button) hides the play-mode overlay and fades the
// screen; one second later, under the opaque cover, EnteringInCar swaps the
// walking character for the car: car camera, driving controls, the car
// controller on, drag 0.05 and a body that simulates; the level's marker,
// (the first time in only), and the car-door zone and get-in button gone.
// OutOfCar (the exit button) parks the car with drag 5 and puts the character
// back on foot beside the driver's door, wherever the car is by then (at
// OutPosition if every side of the car is blocked), with the overlay and the
// car-door zone back.
#include "platform/core/registry.h"

class GameManager;

class CarPlayer : public hs::Component {
    HS_COMPONENT(CarPlayer)
public:
    hs::Ref<hs::Object> SitPlayer;  // the car-door zone, gone once the player is in
    hs::Ref<hs::Object>
        OutPosition;  // where the player stands after getting out when the car is boxed in
    hs::Ref<GameManager> GM;
    hs::Ref<hs::Object> temp;            // optional: shown when the player gets in
    hs::Ref<hs::Object> NextParticle1;   // shown when the player gets in during level 0
    hs::Ref<hs::Object> NextParticle10;  // shown when the player gets in during level 19

    static constexpr double kSwapDelay = 1;  // seconds of game time, inside the fade's opaque time
    static constexpr float kDrivingDrag = 0.05f;
    static constexpr float kParkedDrag = 5;

    void Start() override;
    void EnterInCar();
    void EnteringInCar();  // reached by the delayed call "EnteringInCar"
    void OutOfCar();

private:
    bool markerShown_ = false;
};
