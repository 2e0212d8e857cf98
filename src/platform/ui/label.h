#pragma once
// A text on screen. Logic only: the window front end draws it. `icon` names
// one of the skin's icons (platform/ui/skin.h) drawn before the text; a
// `countsUp` label (a wallet) with a number for its text counts up to a new
// sum, where a price beside the same coin icon changes at once.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace hs {

class Label : public Component {
    HS_COMPONENT(Label)
public:
    std::string text;
    float fontSize = 24;
    Vec3 color{1, 1, 1};
    std::string icon;
    bool countsUp = false;
};

}  // namespace hs
