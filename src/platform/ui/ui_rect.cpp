/*
 * Registers UiRect's fields and turns its anchors, pivot, position and size into a window
 * rectangle.
 */
#include "platform/ui/ui_rect.h"

#include "platform/core/registry.h"

namespace hs {

HS_REGISTER(UiRect, Component) {
    c.field("anchorMin", &UiRect::anchorMin);
    c.field("anchorMax", &UiRect::anchorMax);
    c.field("pivot", &UiRect::pivot);
    c.field("position", &UiRect::position);
    c.field("size", &UiRect::size);
    c.field("fit", &UiRect::fit);
}

// Only `position` and `size` are scaled; the anchors follow the parent. The defaults in a 1280 x
// 720 parent at scale 1.5 give a 240 x 90 box at (520, 315). `fit` is not applied here.
Rect UiRect::Place(const Rect& parent, float scale) const {
    const Vec2 origin{parent.x, parent.y}, extent{parent.w, parent.h};
    const Vec2 lo = origin + anchorMin * extent;
    const Vec2 hi = origin + anchorMax * extent;
    const Vec2 span = hi - lo + size * scale;
    const Vec2 at = lo + pivot * (hi - lo) + position * scale - pivot * span;
    return {at.x, at.y, span.x, span.y};
}

}  // namespace hs
