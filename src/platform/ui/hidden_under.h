#pragma once
// Keeps its object's canvas hidden while `cover` is shown: a readout of the
// world (a match's "GOAL!") that must not show through a pop-up panel opened
// over it. Checked after every frame's updates.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace hs {

class HiddenUnder : public Component {
    HS_COMPONENT(HiddenUnder)
public:
    Ref<Object> cover;

    void LateUpdate() override;
};

}  // namespace hs
