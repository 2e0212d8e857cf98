#pragma once
// A text on screen. Logic only: the window front end draws it.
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
};

}  // namespace hs
