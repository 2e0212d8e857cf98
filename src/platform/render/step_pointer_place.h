#pragma once
// Where the step pointer (the arrow towards a mission marker the main view
// cannot see) goes on screen. It sits on the ray from the screen's middle
// towards the marker, as far out as the edge inset allows, pulled in along
// that ray until it clears every widget of the interface, so it never covers
// the clock, the buttons or the mini-map. While a pop-up is open it is not
// drawn at all: the pop-up's tint and card are what the player reads then.
#include <optional>
#include <span>
#include <vector>

#include "platform/ui/ui_layout.h"

namespace hs {

// The pointer's badge side and its distance from the screen's edges, at scale 1.
inline constexpr float kPointerBadge = 64, kPointerInset = 70;

// The rectangles of the placed widgets that draw something (images, labels,
// buttons, sliders, touch controls), leaving out whole-screen ones.
std::vector<Rect> PointerObstacles(const UiLayout& layout);
// Whether a pop-up is up: a backdrop (a whole-screen image with a card) is placed.
bool PopupOpen(const UiLayout& layout);
// The badge's centre for a marker towards `direction` (a unit vector from the
// middle, y up) on a `width` x `height` screen, clear of `keepClear`; none
// when every place on the outer half of the ray is covered.
std::optional<Vec2> PointerPlace(Vec2 direction, float width, float height, float scale,
                                 std::span<const Rect> keepClear);

}  // namespace hs
