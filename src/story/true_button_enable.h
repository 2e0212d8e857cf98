#pragma once
// Switches on the animation controller of a button (bound in the scene to a
// button or an animation event).
#include "platform/core/registry.h"

class TrueButtonEnable : public hs::Component {
    HS_COMPONENT(TrueButtonEnable)
public:
    hs::Ref<hs::Object> TrueButton;  // carries an Animator

    void EnableButton();
};
