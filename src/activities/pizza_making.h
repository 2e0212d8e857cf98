#pragma once
// The cooking scene at the chef: after an eye-blink "Let's Make Pizza" the
// view changes to the cooking camera and the walking controls, sprint button
// and map go; seven presses of the action button lead through the recipe
// (raw base, tomato, into the oven, ten minutes later out again, two more
// camera and tray moves), each hiding the button until its next step is
// ready; after the seventh the view returns to walking.
#include "platform/core/registry.h"

class GameManager;

class PizzaMaking : public hs::Component {
    HS_COMPONENT(PizzaMaking)
public:
    hs::Ref<hs::Object> Oven;    // Animator flag "close"
    hs::Ref<hs::Object> Camera;  // the cooking camera; Animator flags "one", "two", "three"
    hs::Ref<GameManager> GM;
    hs::Ref<hs::Object> KachaPizza;   // the raw pizza
    hs::Ref<hs::Object> Tamatar;      // the tomato topping
    hs::Ref<hs::Object> PakkaPizza;   // the baked pizza
    hs::Ref<hs::Object> Tawaa;        // the tray; Animator (enabled at step 3) flags "one", "two"
    hs::Ref<hs::Object> ButtonRakho;  // the action button, bound to PizzaBnao
    int32_t step = 1;                 // the next recipe step

    void Start() override;
    void ShuruKroPizza();
    void PizzaBnao();
    void starto();
    void ButtonOn();
    void PizzaKado();
    void Finish();
};
