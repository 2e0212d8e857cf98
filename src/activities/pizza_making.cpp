/*
 * Drives the recipe as a small state machine: step holds the number of the coming press, and
 * PizzaBnao acts on it, hides the button and schedules ButtonOn to offer the next one.
 * ShuruKroPizza leads into the scene through starto, and Finish leads out of it. The pauses are
 * delayed calls, so nothing blocks between steps and the hidden button is what keeps presses
 * apart.
 */
#include "activities/pizza_making.h"

#include "activities/activity_steps.h"
#include "level/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/scene_access.h"

using namespace hs;

HS_REGISTER(PizzaMaking, Component) {
    c.field("Oven", &PizzaMaking::Oven);
    c.field("Camera", &PizzaMaking::Camera);
    c.field("GM", &PizzaMaking::GM);
    c.field("KachaPizza", &PizzaMaking::KachaPizza);
    c.field("Tamatar", &PizzaMaking::Tamatar);
    c.field("PakkaPizza", &PizzaMaking::PakkaPizza);
    c.field("Tawaa", &PizzaMaking::Tawaa);
    c.field("ButtonRakho", &PizzaMaking::ButtonRakho);
    c.field("step", &PizzaMaking::step);
    c.op("ShuruKroPizza", &PizzaMaking::ShuruKroPizza);
    c.op("PizzaBnao", &PizzaMaking::PizzaBnao);
    c.op("starto", &PizzaMaking::starto);
    c.op("ButtonOn", &PizzaMaking::ButtonOn);
    c.op("PizzaKado", &PizzaMaking::PizzaKado);
    c.op("Finish", &PizzaMaking::Finish);
}

void PizzaMaking::Start() {
    GM = GameManager::Find(object().world());
    // Puts the recipe at its first press, whatever value the registered field was given in the
    // scene.
    step = 1;
}

void PizzaMaking::ShuruKroPizza() {
    // The cooking view opens after 3 s and starto adds 4 s more, so the first press is offered 7 s
    // after this call.
    Invoke(&PizzaMaking::starto, 3);
    GM->EyeBlinkCutScene("Let's Make Pizza", 2);
}

void PizzaMaking::starto() {
    Tawaa->SetActive(true);
    // The pizza's parts are hidden before the cooking camera comes on, so the view opens on a bare
    // tray however the scene was left.
    KachaPizza->SetActive(false);
    Tamatar->SetActive(false);
    PakkaPizza->SetActive(false);
    Camera->SetActive(true);
    GM->MainCamera->SetActive(false);
    GM->Controls->SetActive(false);
    GM->sprint->SetActive(false);
    GM->Map->SetActive(false);
    Invoke(&PizzaMaking::ButtonOn, 4);
}

void PizzaMaking::ButtonOn() { ButtonRakho->SetActive(true); }

// The animation controllers of the kitchen's moving parts.
static Animator& Anim(const Ref<Object>& part) { return AnimatorOf(*part); }

// Each press runs one case, and the delay given to ButtonOn there is the pause until the next
// press. Pressing with step at 3, for example, closes the oven, leaves step at 4 and brings the
// button back after 3 s.
void PizzaMaking::PizzaBnao() {
    switch (step) {
        case 1:
            KachaPizza->SetActive(true);
            LogLine("No 1");
            Invoke(&PizzaMaking::ButtonOn, 2);
            break;
        case 2:
            Tamatar->SetActive(true);
            LogLine("No 2");
            Invoke(&PizzaMaking::ButtonOn, 2);
            break;
        case 3:
            Anim(Oven).SetBool("close", true);
            Anim(Camera).SetBool("one", true);
            // The tray's Animator has to be running before steps 5 and 6 set its flags.
            Anim(Tawaa).SetEnabled(true);
            LogLine("No 3");
            Invoke(&PizzaMaking::ButtonOn, 3);
            break;
        case 4:
            Anim(Oven).SetBool("close", false);
            GM->EyeBlinkCutScene("10 Minutes Later", 2);
            // The baked pizza replaces the raw one after 3 s and the button returns after 6 s, so
            // the swap is over before step 5 can move the tray.
            Invoke(&PizzaMaking::PizzaKado, 3);
            LogLine("No 4");
            Invoke(&PizzaMaking::ButtonOn, 6);
            break;
        case 5:
            Anim(Oven).SetBool("close", true);
            Anim(Tawaa).SetBool("one", true);
            // The old flag is cleared in the same press that sets the new one, which leaves the
            // camera with one flag set at a time.
            Anim(Camera).SetBool("one", false);
            Anim(Camera).SetBool("two", true);
            Invoke(&PizzaMaking::ButtonOn, 4);
            break;
        case 6:
            Anim(Camera).SetBool("two", false);
            Anim(Camera).SetBool("three", true);
            Anim(Tawaa).SetBool("two", true);
            Anim(Tawaa).SetBool("one", false);
            Invoke(&PizzaMaking::ButtonOn, 2);
            break;
        // Reached with step at 7. No ButtonOn is scheduled here, so the button hidden below stays
        // hidden while Finish is pending.
        default:
            Invoke(&PizzaMaking::Finish, 2);
            break;
    }
    ++step;
    ButtonRakho->SetActive(false);
}

void PizzaMaking::PizzaKado() {
    KachaPizza->SetActive(false);
    PakkaPizza->SetActive(true);
}

void PizzaMaking::Finish() {
    GM->MainCamera->SetActive(true);
    GM->Controls->SetActive(true);
    GM->Map->SetActive(true);
    Camera->SetActive(false);
}
