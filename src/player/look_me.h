#pragma once
// A circling shot: the object keeps facing Target and slides to its own
// right at 1 unit per second, so it goes round the target.
#include "platform/core/registry.h"

class LookMe : public hs::Component {
    HS_COMPONENT(LookMe)
public:
    hs::Ref<hs::Object> Target;

    void Update() override;
};
