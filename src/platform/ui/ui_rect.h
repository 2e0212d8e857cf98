#pragma once
// Where a widget sits on screen, relative to its parent's rectangle (the
// canvas is the whole window). Anchors are fractions of the parent, (0, 0)
// its bottom left; `position` and `size` are in reference pixels of a
// 1280 x 720 screen and grow with the interface scale, so a layout keeps its
// look at any window size. The rectangle spans the anchors plus `size`, and
// its `pivot` point sits at the anchors' pivot point moved by `position`:
//   anchors at one point (the default): a box of `size`, placed by `position`;
//   anchorMin (0, 0) with anchorMax (1, 1) and size (0, 0): fills the parent.
// Widgets without a UiRect are laid out automatically (docs/rendering.md).
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/codec.h"
#include "platform/core/component.h"

namespace hs {

using Vec2 = glm::vec2;

// Two numbers: [x, y].
template <>
struct Codec<Vec2> {
    static std::string Name() { return "pair of numbers"; }
    static Value To(const Vec2& v) { return Value(Value::List{Value(v.x), Value(v.y)}); }
    static std::string From(const Value& v, Vec2& out) {
        auto* l = v.As<Value::List>();
        if (!l || l->size() != 2) return Expected("two numbers", v);
        Vec2 r;
        for (int i = 0; i < 2; ++i) {
            auto* d = (*l)[i].As<double>();
            if (!d) return Expected("two numbers", v);
            r[i] = float(*d);
        }
        out = r;
        return "";
    }
};

// A rectangle in window pixels, y up from the bottom left.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
};

class UiRect : public Component {
    HS_COMPONENT(UiRect)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{160, 60};
    // Shrinks this rectangle and everything in it, when it would not fit in
    // its parent at the interface scale (a panel at a large interface size).
    bool fit = false;

    // This rectangle inside `parent`, at interface scale `scale`.
    Rect Place(const Rect& parent, float scale) const;
};

}  // namespace hs
