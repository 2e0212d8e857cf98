#include "story/true_button_enable.h"

#include "platform/anim/animator.h"

HS_REGISTER(TrueButtonEnable, hs::Component) {
    c.field("TrueButton", &TrueButtonEnable::TrueButton);
    c.op("EnableButton", &TrueButtonEnable::EnableButton);
}

void TrueButtonEnable::EnableButton() {
    auto* animator = TrueButton->GetComponent<hs::Animator>();
    if (!animator) throw hs::MissingReference(TrueButton->Path() + " has no animation controller");
    animator->SetEnabled(true);
}
