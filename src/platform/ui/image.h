#pragma once
// A picture on screen, tinted by `color` and drawn up to `fill` (0 to 1, kept
// in range however it is set: a progress bar, an eyelid). Logic only.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/fraction.h"
#include "platform/ui/picture.h"

namespace hs {

class Image : public Component {
    HS_COMPONENT(Image)
public:
    const Picture* picture = nullptr;
    Vec3 color{1, 1, 1};
    Fraction fill = 1;
};

}  // namespace hs
