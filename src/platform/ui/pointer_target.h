#pragma once
// A widget that takes the pointer itself (the touch controls' joystick and
// buttons): the event system hands it the presses that land on it and the
// drags that follow, until the pointer is lifted. Positions are window pixels,
// y up; `rect` is the widget's rectangle at that moment.
#include "platform/ui/ui_rect.h"

namespace hs {

class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual void PointerDown(Vec2 position, const Rect& rect) = 0;
    virtual void PointerDrag(Vec2 position, const Rect& rect) = 0;
    virtual void PointerUp() = 0;
};

}  // namespace hs
