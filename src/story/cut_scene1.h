#pragma once
// A camera that flies by itself while enabled: it keeps facing Target while
// drifting to its right at 2 units per second and rising at `val` units per
// second, which falls by 0.5 each second (past 0 it slowly sinks).
#include "platform/core/registry.h"

class CutScene1 : public hs::Component {
    HS_COMPONENT(CutScene1)
public:
    hs::Ref<hs::Object> Target;
    float val = 6;  // current upward speed

    void Update() override;
};
