#include "platform/render/ui_painter.h"

#include <algorithm>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/input/touch_controls.h"
#include "platform/packages/minimap.h"
#include "platform/ui/ad_card.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace hs {

namespace {

constexpr float kLineHeight = 1.3f;
const Vec3 kAccent{0.16f, 0.42f, 0.78f};

Rgba Colour(Vec3 c, float a) { return {c.r, c.g, c.b, a}; }

enum class Look { Normal, Hover, Pressed, Disabled };

Look LookOf(const Button& b, const EventSystem& events) {
    if (!b.CanBePressed()) return Look::Disabled;
    if (events.IsHeld(b.object())) return Look::Pressed;
    if (events.hovered() == &b.object()) return Look::Hover;
    return Look::Normal;
}

Rgba Tint(Vec3 c, float a, Look look) {
    switch (look) {
        case Look::Hover: return Colour(glm::min(c * 1.15f + Vec3(0.05f), Vec3(1)), a);
        case Look::Pressed: return Colour(c * 0.75f, a);
        case Look::Disabled: return Colour(glm::mix(c, Vec3(0.5f), 0.6f), a * 0.6f);
        case Look::Normal: break;
    }
    return Colour(c, a);
}

// A button whose animation controller runs glows in time with its clip:
// 0 to 1 and back over each loop, so that it draws the eye.
float Glow(const Object& o) {
    const auto* animator = o.GetComponent<Animator>();
    if (!animator || !animator->enabled()) return 0;
    const float t = animator->normalizedTime();
    return 0.5f - 0.5f * std::cos(t * 2 * glm::pi<float>());
}

bool HasLabelInside(const Object& o) {
    if (o.GetComponent<Label>()) return true;
    for (const Object* c : o.children())
        if (c->activeSelf() && HasLabelInside(*c)) return true;
    return false;
}

// "OkButton" -> "Ok": the caption of a stand-in button that has no text of its own.
std::string Caption(const std::string& name) {
    std::string s = name;
    for (const char* suffix : {"Button", "Btn", "button"})
        if (s.size() > std::strlen(suffix) && s.ends_with(suffix)) s.resize(s.size() - std::strlen(suffix));
    return s;
}

float Luminance(Vec3 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

}  // namespace

void UiPainter::Text(std::string_view text, const Rect& rect, float px, Rgba colour, const TextMeasure& measure) {
    if (text.empty() || px <= 0) return;
    const auto lines = WrapText(text, rect.w, px, measure);
    const float lh = px * kLineHeight;
    float top = rect.y + rect.h / 2 + lh * float(lines.size()) / 2;
    const float shadow = std::max(1.0f, px / 24);
    for (const std::string& line : lines) {
        float baseline = top - (lh - px) / 2 - font_.Ascent(px);
        float x = rect.x + (rect.w - font_.Measure(line, px)) / 2;
        for (int pass = 0; pass < 2; ++pass) {
            Rgba c = pass == 0 ? Rgba{0, 0, 0, colour.a * 0.35f} : colour;
            float off = pass == 0 ? shadow : 0;
            font_.Layout(line, x + off, baseline - off, px, [&](const Font::Quad& q) {
                batch_.Quad({q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0}, font_.atlas(), true, c, q.u0, q.v0, q.u1, q.v1);
            });
        }
        top -= lh;
    }
}

void UiPainter::Paint(const UiLayout& layout, const EventSystem& events) {
    for (const UiNode& node : layout.nodes()) PaintNode(node, layout, events);
}

void UiPainter::PaintNode(const UiNode& node, const UiLayout& layout, const EventSystem& events) {
    const Object& o = *node.object;
    const Rect& r = node.rect;
    const float a = node.alpha, s = layout.scale();
    if (a <= 0) return;
    auto* button = o.GetComponent<Button>();
    const bool buttonShown = button && button->enabled();
    const Look look = buttonShown ? LookOf(*button, events) : Look::Normal;

    if (auto* image = o.GetComponent<Image>(); image && image->enabled()) {
        const gl::Texture& tex = image->picture ? textures_.ForPicture(*image->picture) : textures_.Pattern(TexturePattern::None);
        float fill = image->fill;
        batch_.Quad({r.x, r.y, r.w * fill, r.h}, tex, false, Tint(image->color, a, look), 0, 0, fill, 1);
        if (image->picture && !image->picture->label.empty()) {
            Vec3 c = image->picture->color * image->color;
            Vec3 ink = Luminance(c) > 0.55f ? Vec3(0.1f) : Vec3(1);
            Text(image->picture->label, r, std::min(r.h * 0.3f, 28 * s), Colour(ink, a), layout.measure());
        }
    } else if (buttonShown) {
        // A stand-in button: a body with a darker rim.
        batch_.Fill(r, Tint(glm::mix(kAccent, Vec3(0.45f, 0.75f, 1.0f), Glow(o)), a, look));
        batch_.Frame(r, std::max(1.0f, 2 * s), Tint(kAccent * 0.6f, a, look));
    }
    if (buttonShown && !HasLabelInside(o) && !(o.GetComponent<Image>() && o.GetComponent<Image>()->picture))
        Text(Caption(o.name), r, std::min(r.h * 0.45f, 26 * s), Colour(Vec3(1), a * (look == Look::Disabled ? 0.6f : 1)),
             layout.measure());

    if (auto* slider = o.GetComponent<Slider>(); slider && slider->enabled()) {
        float span = slider->maxValue - slider->minValue;
        float f = span != 0 ? std::clamp((slider->value - slider->minValue) / span, 0.0f, 1.0f) : 0;
        float track = std::max(4.0f, r.h * 0.25f);
        Rect bar{r.x, r.y + (r.h - track) / 2, r.w, track};
        batch_.Fill(bar, Colour(Vec3(0.2f), a * 0.8f));
        batch_.Fill({bar.x, bar.y, bar.w * f, bar.h}, Colour(kAccent, a));
        float knob = r.h * 0.9f;
        batch_.Disc({r.x + r.w * f - knob / 2, r.y + (r.h - knob) / 2, knob, knob}, Colour(Vec3(0.95f), a));
    }
    if (auto* label = o.GetComponent<Label>(); label && label->enabled())
        Text(label->text, r, label->fontSize * s, Colour(label->color, a), layout.measure());

    if (auto* stick = o.GetComponent<TouchJoystick>(); stick && stick->enabled()) {
        float d = std::min(r.w, r.h);
        Rect base{r.x + (r.w - d) / 2, r.y + (r.h - d) / 2, d, d};
        batch_.Disc(base, Colour(Vec3(1), a * 0.25f));
        Vec2 c = r.Centre() + stick->value() * (d / 2);
        float k = d * 0.42f;
        batch_.Disc({c.x - k / 2, c.y - k / 2, k, k}, Colour(Vec3(1), a * 0.6f));
    }
    if (auto* tb = o.GetComponent<TouchButton>(); tb && tb->enabled()) {
        float d = std::min(r.w, r.h);
        Rect disc{r.x + (r.w - d) / 2, r.y + (r.h - d) / 2, d, d};
        batch_.Disc(disc, Colour(Vec3(1), a * (tb->held() ? 0.6f : 0.3f)));
        const std::string& text = !tb->label.empty() ? tb->label : (tb->key.empty() ? tb->button : tb->key);
        Text(text, disc, d * 0.22f, Colour(Vec3(1), a), layout.measure());
    }
}

void UiPainter::PaintMapOverlay(const MiniMap& map, const Rect& r, float s) {
    batch_.Frame(r, std::max(2.0f, 3 * s), Colour(Vec3(0.1f), 0.9f));
    const Object* target = map.followed();
    if (!target || map.range <= 0) return;
    const Vec3 centre = target->position();
    auto toMap = [&](Vec3 p) {
        Vec2 d{(p.x - centre.x) / map.range, (p.z - centre.z) / map.range};
        d = glm::clamp(d, Vec2(-0.95f), Vec2(0.95f));  // off-map markers wait at the edge
        return r.Centre() + d * Vec2(r.w / 2, r.h / 2);
    };
    const float dot = 12 * s;
    for (const Ref<Object>& m : map.markers) {
        const Object* marker = m.get();
        if (!marker || !marker->activeInHierarchy()) continue;
        Vec2 p = toMap(marker->position());
        batch_.Disc({p.x - dot / 2 - 1, p.y - dot / 2 - 1, dot + 2, dot + 2}, Colour(Vec3(0.1f), 0.9f));
        batch_.Disc({p.x - dot / 2, p.y - dot / 2, dot, dot}, Colour({1.0f, 0.82f, 0.1f}, 1));
    }
    Vec2 c = r.Centre();
    batch_.Disc({c.x - dot / 2, c.y - dot / 2, dot, dot}, Colour(Vec3(1), 1));
    Vec3 f = target->forward();
    Vec2 heading = c + glm::normalize(Vec2(f.x, f.z) + Vec2(1e-6f, 0)) * dot;
    batch_.Disc({heading.x - dot / 4, heading.y - dot / 4, dot / 2, dot / 2}, Colour({0.9f, 0.2f, 0.2f}, 1));
}

void UiPainter::PaintAdCard(const AdCards& cards, float width, float height, float s) {
    if (!cards.showing()) return;
    const AdCards::Layout l = AdCards::Place(width, height, s);
    batch_.Fill({0, 0, width, height}, {0, 0, 0, 0.65f});
    batch_.Fill(l.card, {0.96f, 0.94f, 0.86f, 1});
    batch_.Frame(l.card, 6 * s, {0.85f, 0.55f, 0.1f, 1});
    auto measure = [this](std::string_view t, float px) { return font_.Measure(t, px); };
    Rect title{l.card.x, l.card.y + l.card.h * 0.62f, l.card.w, l.card.h * 0.2f};
    Text("AD PLACEHOLDER", title, 48 * s, {0.85f, 0.45f, 0.05f, 1}, measure);
    Rect body{l.card.x + 40 * s, l.card.y + l.card.h * 0.3f, l.card.w - 80 * s, l.card.h * 0.3f};
    Text("Stand-in for \"" + cards.label() + "\": no real advertisement is shown. Close it to go on.", body, 26 * s,
         {0.2f, 0.2f, 0.2f, 1}, measure);
    batch_.Disc(l.close, {0.8f, 0.15f, 0.15f, 1});
    Text("\xc3\x97", l.close, l.close.h * 0.6f, {1, 1, 1, 1}, measure);
}

}  // namespace hs
