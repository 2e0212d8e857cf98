#pragma once
// Opacity and input switches for an object and everything under it: a panel's
// fade (`alpha`, kept within 0 to 1) and whether its buttons take presses.
#include "platform/core/component.h"
#include "platform/ui/fraction.h"

namespace hs {

class PanelGroup : public Component {
    HS_COMPONENT(PanelGroup)
public:
    Fraction alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when an enabled panel group on `o` or one of its ancestors has
    // `interactable` or `blocksRaycasts` switched off. A disabled panel group
    // has no say.
    static bool AcceptsInput(const Object& o);
};

}  // namespace hs
