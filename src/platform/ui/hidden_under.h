#pragma once
// Keeps its object off the screen while any of `covers` is shown: a readout
// of the world (a match's "GOAL!") that must not show through a pop-up panel
// opened over it, or a corner button that a card would overlap. The layout
// leaves the object and everything under it out, so it can be neither seen
// nor pressed, from the moment a cover shows to the moment it goes.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace hs {

class HiddenUnder : public Component {
    HS_COMPONENT(HiddenUnder)
public:
    std::vector<Ref<Object>> covers;

    // Whether a cover is shown now.
    bool Covered() const;
};

}  // namespace hs
