#pragma once
// Keeps its object's canvas shown only while `subject` stands within `radius`
// metres of `place`, measured across the ground: a choice that belongs to one
// spot (the car's colour, picked at home) and not to wherever else the
// widgets above it come up. Checked as it comes on and after every frame's
// updates.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace hs {

class ShownNear : public Component {
    HS_COMPONENT(ShownNear)
public:
    Ref<Object> subject;
    Ref<Object> place;
    float radius = 5;

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

}  // namespace hs
