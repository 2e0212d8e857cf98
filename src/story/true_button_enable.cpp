/*
 * Enables the Animator component alone; the active state of TrueButton's object stays as it was.
 */
#include "story/true_button_enable.h"

#include "platform/anim/animator.h"
#include "platform/core/require.h"

HS_REGISTER(TrueButtonEnable, hs::Component) {
    c.field("TrueButton", &TrueButtonEnable::TrueButton);
    c.op("EnableButton", &TrueButtonEnable::EnableButton);
}

void TrueButtonEnable::EnableButton() { hs::Require<hs::Animator>(*TrueButton).SetEnabled(true); }
