#pragma once
// The root of a set of widgets. Games show and hide a whole set by switching
// this component's enabled flag; canvases are drawn in `sortOrder`, lowest first.
#include <cstdint>

#include "platform/core/component.h"

namespace hs {

class Canvas : public Component {
    HS_COMPONENT(Canvas)
public:
    int32_t sortOrder = 0;
};

}  // namespace hs
