/*
 * Finds a spot for the arrow towards an off-view marker that leaves the interface readable. The
 * two layout queries read the same placed nodes with the same whole-screen test, to opposite ends:
 * one drops screen-filling nodes from the obstacles, the other looks for them as backdrops. The
 * search itself knows nothing of the layout and takes the rectangles to avoid as a plain span, in
 * the same pixels as the screen size.
 */
#include "platform/render/step_pointer_place.h"

#include <algorithm>
#include <cmath>

#include "platform/input/touch_controls.h"
#include "platform/ui/button.h"
#include "platform/ui/card.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace hs {

namespace {

bool CoversScreen(const Rect& r, const UiLayout& layout) {
    return r.w >= layout.width() - 1 && r.h >= layout.height() - 1;
}

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

template <class T>
bool Has(const Object& o) {
    const T* c = o.GetComponent<T>();
    return c && c->enabled();
}

}  // namespace

std::vector<Rect> PointerObstacles(const UiLayout& layout) {
    std::vector<Rect> out;
    for (const UiNode& node : layout.nodes()) {
        // Guessed rectangles fill their parent for want of a layout; they are not where the widget
        // shows.
        if (node.guessed || node.alpha <= 0.01f || CoversScreen(node.rect, layout)) continue;
        const Object& o = *node.object;
        if (Has<Image>(o) || Has<Label>(o) || Has<Button>(o) || Has<Slider>(o) ||
            Has<TouchJoystick>(o) || Has<TouchButton>(o))
            out.push_back(node.rect);
    }
    return out;
}

bool PopupOpen(const UiLayout& layout) {
    return std::any_of(layout.nodes().begin(), layout.nodes().end(), [&](const UiNode& node) {
        return node.alpha > 0.01f && CoversScreen(node.rect, layout) && Has<Image>(*node.object) &&
               Has<Card>(*node.object);
    });
}

std::optional<Vec2> PointerPlace(Vec2 direction, float width, float height, float scale,
                                 std::span<const Rect> keepClear) {
    const float inset = kPointerInset * scale, d = kPointerBadge * scale;
    const Vec2 middle{width / 2, height / 2};
    const Vec2 half{width / 2 - inset, height / 2 - inset};
    if (half.x <= 0 || half.y <= 0) return std::nullopt;
    // The ray leaves the inset box at whichever side it meets first; the floor of 1e-4 keeps a
    // direction along one axis from dividing by zero. At 1280 x 720 and scale 1, half is 570 x
    // 290, so (1, 0) gives min(570, 2900000) = 570.
    const float edge = std::min(half.x / std::max(std::abs(direction.x), 1e-4f),
                                half.y / std::max(std::abs(direction.y), 1e-4f));
    // The badge with the dots that lead out from it reach about a badge's
    // side from its centre on every side it can point to.
    const float r = d;
    // At least one pixel a step, so that the loop ends even at a tiny scale.
    const float step = std::max(4 * scale, 1.0f);
    for (float k = edge; k >= edge / 2; k -= step) {
        const Vec2 at = middle + direction * k;
        const Rect footprint{at.x - r, at.y - r, 2 * r, 2 * r};
        if (std::none_of(keepClear.begin(), keepClear.end(),
                         [&](const Rect& w) { return Overlap(footprint, w); }))
            return at;
    }
    return std::nullopt;
}

}  // namespace hs
