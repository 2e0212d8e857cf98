#pragma once
// A button action that switches an object on when it is off and off when it is on.
#include "platform/core/registry.h"

class OnOff : public hs::Component {
    HS_COMPONENT(OnOff)
public:
    hs::Ref<hs::Object> ObjectUsed;

    void KroOnOff();
};
