/*
 * Draws the interface into the sprite batch from a finished layout, node by node in layout order.
 * For each node the fade and slide of its appearance and the press of its button are first folded
 * into one rectangle and one opacity. Then come its picture, button body or plain image, a card
 * behind its siblings, the focus ring, and last the slider, label and touch controls. The map
 * overlay, the step pointer and the ad card are entry points of their own that need no layout.
 * Nothing here begins or flushes the batch; that is left to the caller.
 */
#include "platform/render/ui_painter.h"

#include <algorithm>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/input/touch_controls.h"
#include "platform/packages/minimap.h"
#include "platform/render/step_pointer_place.h"
#include "platform/ui/ad_card.h"
#include "platform/ui/button.h"
#include "platform/ui/card.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pill.h"
#include "platform/ui/skin.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_motion.h"

namespace hs {

namespace {

const Vec3 kAccent = skin::kPrimary;

Rgba Colour(Vec3 c, float a) { return {c.r, c.g, c.b, a}; }

enum Look { kNormal, kHover, kPressed, kDisabled };

// The first match wins: a button that cannot be pressed stays grey even while held, and a held one
// looks pressed though the pointer also hovers over it. Focus gives the same look as hovering.
Look LookOf(const Button& b, const EventSystem& events) {
    if (!b.CanBePressed()) return kDisabled;
    if (events.IsHeld(b.object())) return kPressed;
    if (events.hovered() == &b.object() || events.focus.focused() == &b.object()) return kHover;
    return kNormal;
}

Vec3 Shade(Vec3 c, int look) {
    switch (look) {
        case kHover:
            return glm::min(c * 1.08f + Vec3(0.06f), Vec3(1));
        case kPressed:
            return c * 0.88f;
        case kDisabled:
            return glm::mix(c, Vec3(0.62f), 0.7f);
        default:
            return c;
    }
}

// A button whose animation controller runs glows in time with its clip:
// 0 to 1 and back over each loop, so that it draws the eye.
float Glow(const Object& o) {
    const auto* animator = o.GetComponent<Animator>();
    if (!animator || !animator->enabled()) return 0;
    const float t = animator->normalizedTime();
    // A raised cosine: t = 0 gives 0, 0.5 gives 1 and 1 gives 0 again, so one loop runs into the
    // next without a jump.
    return 0.5f - 0.5f * std::cos(t * 2 * glm::pi<float>());
}

// Searches depth first, the object's own label before its children's, and takes the first it
// finds. A child that is switched off is skipped with all below it; the object passed in is not
// tested for that.
const Label* LabelInside(const Object& o) {
    if (auto* l = o.GetComponent<Label>(); l && l->enabled()) return l;
    for (const Object* c : o.children())
        if (c->activeSelf())
            if (const Label* l = LabelInside(*c)) return l;
    return nullptr;
}

// "OkButton" -> "Ok": the caption of a button that has no text of its own.
std::string Caption(const std::string& name) {
    std::string s = name;
    // Each suffix is tried once, in this order, and cut only if something is left, so a plain
    // "Button" keeps its name. The loop goes on after a cut: "PlayBtnButton" loses both endings
    // and becomes "Play".
    for (const char* suffix : {"Button", "Btn", "button"})
        if (s.size() > std::strlen(suffix) && s.ends_with(suffix))
            s.resize(s.size() - std::strlen(suffix));
    return s;
}

// The weights add up to 1, so white gives 1 and black 0, while pure blue counts as dark at 0.11.
float Luminance(Vec3 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// A switched-off Button component counts as no button at all; one that is enabled but cannot be
// pressed is still found and gets the disabled look.
const Button* OwnButton(const Object& o) {
    auto* b = o.GetComponent<Button>();
    return b && b->enabled() ? b : nullptr;
}

// The button a widget belongs to (itself or the nearest above it), if any.
const Object* ButtonOf(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (OwnButton(*p)) return p;
    return nullptr;
}

// A button's colour: its image's tint when it has one of its own, else what its caption asks for.
Vec3 BodyColour(const Object& o, std::string_view caption) {
    // Pure white is read as "no tint", so an image left white hands the choice to the caption's
    // style.
    if (auto* image = o.GetComponent<Image>(); image && image->enabled() && image->color != Vec3(1))
        return image->color;
    return skin::StyleFor(caption).colour;
}

std::string CaptionOf(const Object& button) {
    const Label* l = LabelInside(button);
    return l ? l->text : Caption(button.name);
}

// Eased out: quick at first, settling gently.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

}  // namespace

void UiPainter::IconAt(std::string_view icon, const Rect& rect, float px, Rgba colour) {
    auto cp = skin::Icon(icon);
    // A name without a code point, a glyph the icon font lacks or a size of zero or less draws
    // nothing, so callers need not test for these first.
    if (!cp || !icons_.Has(*cp) || px <= 0) return;
    // Room for four bytes and the closing zero; the zero fill ends the string in both branches
    // below.
    char utf8[5] = {};
    // The icons live in the private use area: three bytes of UTF-8 each (four above U+FFFF).
    const char32_t c = *cp;
    // Each trailing byte carries six bits and the lead byte takes the rest: U+E123 becomes EE 84
    // A3.
    if (c < 0x10000) {
        utf8[0] = char(0xE0 | (c >> 12)), utf8[1] = char(0x80 | ((c >> 6) & 0x3F)),
        utf8[2] = char(0x80 | (c & 0x3F));
    } else {
        utf8[0] = char(0xF0 | (c >> 18)), utf8[1] = char(0x80 | ((c >> 12) & 0x3F));
        utf8[2] = char(0x80 | ((c >> 6) & 0x3F)), utf8[3] = char(0x80 | (c & 0x3F));
    }
    const float w = icons_.Measure(utf8, px);
    // Icon glyphs sit on the baseline and fill the em: centre the em box.
    const float baseline = rect.y + (rect.h - px) / 2 + px * 0.1f;
    icons_.Layout(utf8, rect.x + (rect.w - w) / 2, baseline, px, [&](const Font::Quad& q) {
        batch_.Quad({q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0}, icons_.atlas(), true, colour, q.u0,
                    q.v0, q.u1, q.v1);
    });
}

void UiPainter::Text(std::string_view text, const Rect& rect, float px, Rgba colour,
                     const TextMeasure& measure, std::string_view icon) {
    if (px <= 0) return;
    const float iconPx = px * skin::kIconScale, gap = px * 0.35f;
    const auto cp = skin::Icon(icon);
    const bool withIcon = cp && icons_.Has(*cp);
    // An icon with no text beside it is drawn larger, but at most at 80% of the box's height.
    if (withIcon && text.empty()) {
        IconAt(icon, rect, std::min(iconPx * 1.4f, rect.h * 0.8f), colour);
        return;
    }
    if (text.empty()) return;
    Rect box = rect;
    if (withIcon) {
        const float textW = font_.Measure(text, px);
        const float total = iconPx + gap + textW;
        // Icon and text share a line only when both fit unwrapped. Otherwise the icon is left out
        // and the text has the whole width to wrap in.
        if (total <= rect.w) {
            const float x0 = rect.x + (rect.w - total) / 2;
            IconAt(icon, {x0, rect.y, iconPx, rect.h}, iconPx, colour);
            // The box was sized with font_ but WrapText measures again with `measure`; the extra
            // pixel gives a caption that just fits some slack between the two.
            box = {x0 + iconPx + gap, rect.y, textW + 1, rect.h};
        }
    }
    const auto lines = WrapText(text, box.w, px, measure);
    const float lh = px * skin::kLineHeight;
    // With y up, the block starts half its own height above the box's centre and each line steps
    // down by lh. Two lines of 30 in a box 100 high at y = 0 have their tops at 80 and 50.
    float top = box.y + box.h / 2 + lh * float(lines.size()) / 2;
    const bool lightText = Luminance({colour.r, colour.g, colour.b}) > 0.5f;
    const float shadow = std::max(1.0f, px / 20);
    for (const std::string& line : lines) {
        float baseline = top - (lh - px) / 2 - font_.Ascent(px);
        float x = box.x + (box.w - font_.Measure(line, px)) / 2;
        // Light text takes two passes: a black copy at 35% of its opacity, moved right and down,
        // then the text over it. Dark text starts at pass 1 and has no shadow.
        for (int pass = lightText ? 0 : 1; pass < 2; ++pass) {
            Rgba c = pass == 0 ? Rgba{0, 0, 0, colour.a * 0.35f} : colour;
            float off = pass == 0 ? shadow : 0;
            font_.Layout(line, x + off, baseline - off, px, [&](const Font::Quad& q) {
                batch_.Quad({q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0}, font_.atlas(), true, c, q.u0,
                            q.v0, q.u1, q.v1);
            });
        }
        top -= lh;
    }
}

void UiPainter::Paint(const UiLayout& layout, const EventSystem& events, const UiMotion& motion) {
    for (const UiNode& node : layout.nodes()) PaintNode(node, layout, events, motion);
}

// Glow mixes at most 60% of a warm yellow into the body. Without an enabled animator the mix is 0
// and the colour stays as BodyColour gave it.
void UiPainter::PaintButton(const Object& o, const Rect& r, float a, float s, float press,
                            int look) {
    const std::string caption = CaptionOf(o);
    PaintCard(r, a, s, press, look,
              glm::mix(BodyColour(o, caption), Vec3(1, 0.93f, 0.6f), Glow(o) * 0.6f));
}

// A raised card is two rounded boxes: a full-height one in 72% of the colour and the body over it,
// lifted by the lip, so that the dark one shows as a rim at the foot. `press` goes from 0 (raised)
// to 1, where the lip and the shadow's drop are both zero and the body covers the dark box
// entirely.
void UiPainter::PaintCard(const Rect& r, float a, float s, float press, int look, Vec3 colour) {
    const Vec3 body = Shade(colour, look);
    // At most a third of the shorter side, so that a small card keeps a straight stretch between
    // its corners.
    const float radius = std::min(skin::kButtonRadius * s, std::min(r.w, r.h) / 3),
                lip = skin::kLip * s * (1 - press);
    // The body sinks onto its lip as it is pressed.
    const Rect top{r.x, r.y + lip, r.w, r.h - lip};
    batch_.Shadow({r.x, r.y - skin::kShadowDrop * s * (1 - press), r.w, r.h}, radius,
                  skin::kShadowBlur * s,
                  Colour(skin::kShadow, a * skin::kShadowAlpha * (look == kDisabled ? 0.4f : 1)));
    batch_.Rounded(r, radius, Colour(body * 0.72f, a));
    batch_.Rounded(top, radius, Colour(body, a));
    // A soft sheen over the upper half.
    batch_.Rounded({top.x + 3 * s, top.y + top.h * 0.5f, top.w - 6 * s, top.h * 0.5f - 3 * s},
                   radius * 0.8f, Colour(Vec3(1), a * 0.1f));
}

// Boxes in the siblings of `o`, not its children: the backdrop and the content lie side by side
// under one panel. Without a parent, or without a sibling of some size in the layout, nothing is
// drawn. `a` arrives as the backdrop's alpha times its appear factor; dividing by that alpha
// leaves the factor, which the panel's alpha then scales. With backdrop 0.5, factor 0.8 and panel
// 1, `a` goes from 0.4 to 0.8.
void UiPainter::PaintCardBehind(const Object& o, const Card& card, const UiLayout& layout, float a,
                                float dy) {
    if (!o.parent()) return;
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Object* sibling : o.parent()->children()) {
        const UiNode* n = sibling != &o ? layout.Find(sibling) : nullptr;
        if (!n || n->rect.w <= 0 || n->rect.h <= 0) continue;
        // What fills the screen (a cover, a group laid over it) is no content to hold.
        if (n->rect.w >= layout.width() - 1 && n->rect.h >= layout.height() - 1) continue;
        const Rect& r = n->rect;
        // The first sibling sets the box and later ones widen it; starting from the zeros would
        // stretch it to the window's origin.
        x0 = any ? std::min(x0, r.x) : r.x, y0 = any ? std::min(y0, r.y) : r.y;
        x1 = any ? std::max(x1, r.x + r.w) : r.x + r.w,
        y1 = any ? std::max(y1, r.y + r.h) : r.y + r.h;
        any = true;
    }
    if (!any) return;
    // As opaque as the panel, not as its tint: the tint's own alpha is for the tint.
    if (const UiNode* panel = layout.Find(o.parent()))
        a = panel->alpha * a / std::max(layout.Find(&o)->alpha, 1e-3f);
    const float s = layout.scale(), pad = card.padding * s;
    // The padded box is cut to the window before dy is taken off, so it keeps its size while it
    // slides.
    const float left = std::max(0.0f, x0 - pad), bottom = std::max(0.0f, y0 - pad);
    // Down with its panel as the panel slides in.
    const Rect box{left, bottom - dy, std::min(layout.width(), x1 + pad) - left,
                   std::min(layout.height(), y1 + pad) - bottom};
    const float radius = skin::kPanelRadius * s;
    batch_.Shadow({box.x, box.y - skin::kShadowDrop * s, box.w, box.h}, radius,
                  skin::kShadowBlur * s, Colour(skin::kShadow, a * skin::kShadowAlpha * 1.4f));
    batch_.Rounded(box, radius, Colour(skin::kCard, a * 0.94f));
}

void UiPainter::PaintNode(const UiNode& node, const UiLayout& layout, const EventSystem& events,
                          const UiMotion& motion) {
    const Object& o = *node.object;
    const float s = node.scale;
    // At 0 the node is clear and sits a scaled kPanelSlide below its place; at 1 both effects are
    // gone. A node with no opacity left is skipped whole, its slider, label and touch controls
    // included.
    const float appear = EaseOut(motion.Appear(o));
    const float a = node.alpha * appear;
    if (a <= 0) return;
    Rect r = node.rect;
    r.y -= (1 - appear) * skin::kPanelSlide * s;
    // Everything on a button shrinks with it as it is pressed.
    float press = 0;
    if (const Object* owner = ButtonOf(o)) {
        press = EaseOut(motion.Press(*owner));
        if (const UiNode* b = layout.Find(owner); b && press > 0) {
            // Scales about the centre of the button, not of the widget, so that caption, icon and
            // body shrink as one piece: with k at 0.9, something 40 pixels right of that centre
            // comes to lie 36 from it. The whole also sinks by up to half a lip.
            const Vec2 c = b->rect.Centre();
            const float k = 1 - (1 - skin::kPressDepth) * press;
            r = {c.x + (r.x - c.x) * k, c.y + (r.y - c.y) * k - skin::kLip * s * 0.5f * press,
                 r.w * k, r.h * k};
        }
    }
    const Button* button = OwnButton(o);
    const Look look = button ? LookOf(*button, events) : kNormal;
    const Object* owner = ButtonOf(o);
    // ButtonOf returns an object only when OwnButton finds a button on it, so this dereference
    // cannot meet null.
    const Look ownerLook = owner ? LookOf(*OwnButton(*owner), events) : kNormal;
    // For captions: they pale with a disabled button even when the label sits on an object further
    // down inside it.
    const float inkAlpha = a * (ownerLook == kDisabled ? 0.6f : 1);

    auto* image = o.GetComponent<Image>();
    // From here on a switched-off image is the same as none, and `picture` is null with it, so a
    // button in that state is drawn by PaintButton.
    if (image && !image->enabled()) image = nullptr;
    const Picture* picture = image ? image->picture : nullptr;
    // One of four cases, the first that matches: an icon, another picture, a button, a bare image.
    // A button with a picture thus never reaches PaintButton; it gets a plate or card in a fixed
    // colour instead of its own.
    if (picture && !picture->icon.empty()) {
        // A button showing an icon (a locked level's card) is a dark plate with the icon on it.
        Rect place = r;
        if (button) {
            PaintCard(r, a, s, press, look, skin::kTrack);
            place = {r.x, r.y + skin::kLip * s, r.w, r.h - skin::kLip * s};
        }
        const float side = std::min(place.w, place.h) * (button ? 0.6f : 1.0f);
        IconAt(picture->icon, place, side, Colour(picture->color * image->color, a));
    } else if (picture) {
        const gl::Texture& tex = textures_.ForPicture(*picture);
        float fill = image->fill;
        // The look is applied to the tint. On a white tint hovering changes nothing, as the
        // brighter colour is capped at 1, while pressed and disabled still darken the picture.
        Vec3 tint = button ? Shade(image->color, look) : image->color;
        Rect place = r;
        if (button) {
            // A picture card: the picture framed in a raised light card.
            PaintCard(r, a, s, press, look, skin::kPaper);
            const float inset = 5 * s;
            place = {r.x + inset, r.y + skin::kLip * s + inset, r.w - 2 * inset,
                     r.h - skin::kLip * s - 2 * inset};
        } else if (picture->source == Picture::Source::Png && fill >= 1) {
            // A picture of the world (a portrait, a level, a car) in a light frame.
            const float frame = skin::kFrame * s, radius = 2 * frame;
            batch_.Shadow({r.x, r.y - skin::kShadowDrop * s, r.w, r.h}, radius,
                          skin::kShadowBlur * s, Colour(skin::kShadow, a * skin::kShadowAlpha));
            batch_.Rounded(r, radius, Colour(skin::kPaper, a));
            place = {r.x + frame, r.y + frame, r.w - 2 * frame, r.h - 2 * frame};
        }
        // A picture file keeps its shape: its middle part of the place's shape fills the place.
        float u0 = 0, v0 = 0, u1 = fill, v1 = 1;
        if (picture->source == Picture::Source::Png && fill >= 1 && tex.height() > 0 &&
            place.w > 0 && place.h > 0) {
            // The longer side of the picture, measured against the place, loses equal parts at
            // both ends. A 200 x 100 picture in a square place has shape 2 and want 1, so keep is
            // 0.5 and u runs from 0.25 to 0.75 with v whole.
            const float shape = float(tex.width()) / float(tex.height()), want = place.w / place.h;
            const float keep = want > shape ? shape / want : want / shape;
            (want > shape ? v0 : u0) = (1 - keep) / 2;
            (want > shape ? v1 : u1) = (1 + keep) / 2;
        }
        // Below a fill of 1 the quad's width and u1 shrink by the same factor, so the picture is
        // uncovered from the left rather than squeezed: at 0.25 its left quarter shows.
        batch_.Quad({place.x, place.y, place.w * fill, place.h}, tex, false, Colour(tint, a), u0,
                    v0, u1, v1);
        if (!picture->label.empty() && picture->source == Picture::Source::Png) {
            // A captioned picture file (a banner): light type on a dark band across its foot.
            const Rect band{place.x, place.y, place.w, place.h * skin::kCaptionBand};
            batch_.Fill(band, Colour(skin::kShadow, a * skin::kPillAlpha));
            Text(picture->label, band, std::min(band.h * 0.6f, skin::kCaptionSize * s),
                 Colour(Vec3(1), a), layout.measure());
        } else if (!picture->label.empty()) {
            // What shows is the picture's colour times the tint, so the ink is judged by the
            // product: yellow (1, 1, 0) has luminance 0.89 and takes dark ink, red has 0.3 and
            // takes white.
            Vec3 c = picture->color * image->color;
            Vec3 ink = Luminance(c) > 0.55f ? skin::kInk : Vec3(1);
            Text(picture->label, r, std::min(r.h * 0.3f, 28 * s), Colour(ink, a), layout.measure());
        }
    } else if (button) {
        PaintButton(o, r, a, s, press, look);
    } else if (image) {
        const float w = layout.width(), h = layout.height();
        const Rect shown{r.x, r.y, r.w * image->fill, r.h};
        // Whole-screen covers, tints and eyelids stay square; everything else
        // is a rounded panel, or a rounded bar as far as it is filled.
        if (node.guessed || (r.w >= w - 1 && r.h >= h - 1)) {
            batch_.Fill(shown, Colour(image->color, a));
        } else if (image->fill < 1) {
            const float radius = std::min(skin::kPanelRadius * s, r.h / 2);
            // A rounded bar needs room for both its end corners, so a small fill is widened to
            // them and an empty one is not drawn. With a radius of 10, a bar 200 wide filled to 2%
            // would be 4 pixels and is drawn 20 wide.
            if (image->fill > 0)
                batch_.Rounded({r.x, r.y, std::max(shown.w, 2 * radius), r.h}, radius,
                               Colour(image->color, a));
        } else {
            const float radius = std::min(skin::kPanelRadius * s, std::min(r.w, r.h) / 2);
            batch_.Shadow({r.x, r.y - skin::kShadowDrop * s, r.w, r.h}, radius,
                          skin::kShadowBlur * s, Colour(skin::kShadow, a * skin::kShadowAlpha));
            batch_.Rounded(shown, radius, Colour(image->color, a));
        }
    }
    // Over its own image (a backdrop's tint), under the panel's widgets drawn next.
    if (auto* card = o.GetComponent<Card>(); card && card->enabled())
        PaintCardBehind(o, *card, layout, a, (1 - appear) * skin::kPanelSlide * s);
    if (events.focus.focused() == &o) {
        // The keyboard's and gamepad's focus (a button or a slider): a bright ring just outside.
        const float ring = std::max(2.0f, 3 * s);
        const Rect f = o.GetComponent<Slider>() ? Slider::Reach(r) : r;  // round the end knobs
        // Frame draws inwards, so growing the rectangle by the ring's width puts the ring's inner
        // edge on the outline of `f`.
        batch_.Frame({f.x - ring, f.y - ring, f.w + 2 * ring, f.h + 2 * ring}, ring,
                     Colour({1, 0.85f, 0.25f}, a));
    }
    // A label found inside leaves the caption to that label's own node, and a button with a
    // picture gets no caption from its name.
    if (button && !LabelInside(o) && !picture)
        Text(Caption(o.name), r, std::min(r.h * 0.42f, skin::kCaptionSize * s),
             Colour(Vec3(1), inkAlpha), layout.measure(), skin::StyleFor(Caption(o.name)).icon);

    if (auto* slider = o.GetComponent<Slider>(); slider && slider->enabled()) {
        float span = slider->maxValue - slider->minValue;
        // Equal limits would divide by zero, so they give 0. Limits in falling order work too:
        // from 10 to 0, a value of 8 gives -2 / -10 = 0.2.
        float f = span != 0 ? std::clamp((slider->value - slider->minValue) / span, 0.0f, 1.0f) : 0;
        float track = std::max(8.0f, r.h * 0.3f);
        Rect bar{r.x, r.y + (r.h - track) / 2, r.w, track};
        batch_.Rounded(bar, track / 2, Colour(skin::kTrack, a * 0.8f));
        // At least as wide as it is high, so that the round ends keep their shape near the
        // minimum.
        batch_.Rounded({bar.x, bar.y, std::max(track, bar.w * f), bar.h}, track / 2,
                       Colour(kAccent, a));
        float knob = Slider::KnobSize(r);
        // The knob's centre travels the full width of the bar, so at either end half the knob
        // stands outside `r`; the focus ring allows for it through Slider::Reach.
        Rect k{r.x + r.w * f - knob / 2, r.y + (r.h - knob) / 2, knob, knob};
        batch_.Shadow({k.x, k.y - 2 * s, k.w, k.h}, knob / 2, 6 * s,
                      Colour(skin::kShadow, a * 0.4f));
        batch_.Disc(k, Colour(Vec3(1), a));
        batch_.Disc({k.x + k.w * 0.3f, k.y + k.h * 0.3f, k.w * 0.4f, k.h * 0.4f},
                    Colour(kAccent, a));
    }
    if (auto* label = o.GetComponent<Label>(); label && label->enabled()) {
        std::string_view icon = label->icon;
        // Only on a button does a label without an icon borrow the one its wording maps to;
        // elsewhere it stays plain.
        if (icon.empty() && owner) icon = skin::StyleFor(label->text).icon;
        const std::string text = UiMotion::IsCounter(*label) ? motion.Shown(*label) : label->text;
        // A label with empty text gets no pill: Text then shows its icon alone, or nothing.
        if (auto* pill = o.GetComponent<Pill>(); pill && pill->enabled() && !text.empty())
            PaintPill(*label, r, s, a, layout.measure());
        else
            Text(text, r, label->fontSize * s, Colour(label->color, owner ? inkAlpha : a),
                 layout.measure(), icon);
    }

    if (auto* stick = o.GetComponent<TouchJoystick>(); stick && stick->enabled()) {
        float d = std::min(r.w, r.h);
        // The largest square that fits, centred, so that the base stays round in an oblong widget.
        Rect base{r.x + (r.w - d) / 2, r.y + (r.h - d) / 2, d, d};
        batch_.Disc(base, Colour(Vec3(1), a * 0.25f));
        // The value is scaled by the base's radius: at length 1 the knob's centre is on the rim
        // and half of the knob reaches past it.
        Vec2 c = r.Centre() + stick->value() * (d / 2);
        float k = d * 0.42f;
        batch_.Shadow({c.x - k / 2, c.y - k / 2 - 3 * s, k, k}, k / 2, 8 * s,
                      Colour(skin::kShadow, a * 0.3f));
        batch_.Disc({c.x - k / 2, c.y - k / 2, k, k}, Colour(Vec3(1), a * 0.75f));
    }
    if (auto* tb = o.GetComponent<TouchButton>(); tb && tb->enabled()) {
        float d = std::min(r.w, r.h);
        Rect disc{r.x + (r.w - d) / 2, r.y + (r.h - d) / 2, d, d};
        batch_.Disc(disc, Colour(tb->held() ? kAccent : Vec3(1), a * (tb->held() ? 0.8f : 0.3f)));
        // The first non-empty of label and key is shown, else the button's name; the icon is
        // looked up from the same choice.
        const std::string& text =
            !tb->label.empty() ? tb->label : (tb->key.empty() ? tb->button : tb->key);
        Text(text, disc, d * 0.22f, Colour(Vec3(1), a), layout.measure(),
             skin::StyleFor(text).icon);
    }
}

// The pill shrinks to its content and is centred in `r`, which limits its size. At scale 1 with h
// = 40 and an icon, disc is 32 and pad 18, so text 100 wide gives w = 100 + 32 + 36 + 9 = 177. The
// text then starts 45 from the pill's left and has 114 pixels before the right padding.
void UiPainter::PaintPill(const Label& label, const Rect& r, float s, float a,
                          const TextMeasure& measure) {
    const float px = label.fontSize * s;
    const float h = std::min(r.h, px * skin::kPillHeight);
    const bool withIcon = skin::Icon(label.icon).has_value();
    const float disc = withIcon ? h - 8 * s : 0, pad = h * 0.45f;
    const float textW = std::min(measure(label.text, px), r.w - disc - 2 * pad);
    const float w = std::min(r.w, textW + disc + 2 * pad + (withIcon ? pad * 0.5f : 0));
    const Rect pill{r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    batch_.Shadow({pill.x, pill.y - 3 * s, pill.w, pill.h}, h / 2, 10 * s,
                  Colour(skin::kShadow, a * skin::kShadowAlpha));
    batch_.Rounded(pill, h / 2, Colour(skin::kCard, a * skin::kPillAlpha));
    float x = pill.x + pad;
    if (withIcon) {
        // The disc is 8 * s less than the pill's height, so an offset of 4 * s leaves an equal rim
        // above, below and to the left.
        const Rect d{pill.x + 4 * s, pill.y + 4 * s, disc, disc};
        batch_.Disc(d, Colour(skin::kGold, a));
        IconAt(label.icon, d, disc * 0.62f, Colour(skin::kInk, a));
        x = d.x + disc + pad * 0.5f;
    }
    Text(label.text, {x, pill.y, pill.x + pill.w - pad - x, pill.h}, px, Colour(label.color, a),
         measure);
}

void UiPainter::PaintMapOverlay(const MiniMap& map, const Rect& r, float s) {
    batch_.Frame(r, std::max(2.0f, 3 * s), Colour(Vec3(0.1f), 0.9f));
    const Object* target = map.followed();
    // The frame is drawn even when no one is followed. A range of zero or less must stop here,
    // because toMap divides by it.
    if (!target || map.range <= 0) return;
    const Vec3 centre = target->position();
    // World x goes right and world z goes up, with the followed object at the centre and `range`
    // reaching to the edge. On a map 200 wide with range 50, a marker 25 further along x gives 0.5
    // and lands 50 pixels right of the centre. Each axis is clamped by itself, so a marker far off
    // on both ends up near a corner.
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
        batch_.Disc({p.x - dot / 2 - 1, p.y - dot / 2 - 1, dot + 2, dot + 2},
                    Colour(Vec3(0.1f), 0.9f));
        batch_.Disc({p.x - dot / 2, p.y - dot / 2, dot, dot}, Colour(skin::kGold, 1));
    }
    Vec2 c = r.Centre();
    batch_.Disc({c.x - dot / 2, c.y - dot / 2, dot, dot}, Colour(Vec3(1), 1));
    Vec3 f = target->forward();
    // The tiny offset keeps normalize from dividing by zero when the target faces straight up or
    // down; the red dot then sits to the right. One dot's width from the centre leaves a gap of a
    // quarter dot to the white disc.
    Vec2 heading = c + glm::normalize(Vec2(f.x, f.z) + Vec2(1e-6f, 0)) * dot;
    batch_.Disc({heading.x - dot / 4, heading.y - dot / 4, dot / 2, dot / 2},
                Colour({0.9f, 0.2f, 0.2f}, 1));
}

void UiPainter::PaintPointer(Vec2 at, Vec2 direction, float s) {
    const float d = kPointerBadge * s;
    // Dots leading out to the edge, then the badge with the marker's pin.
    for (int i = 1; i <= 2; ++i) {
        // At scale 1 the dots lie 42.8 and 56.8 from the badge's centre with radii 7 and 4, so
        // they reach 60.8, within the 64 that PointerPlace keeps clear. Moving them further out
        // needs a larger footprint there.
        const Vec2 dot = at + direction * (d * 0.45f + float(i) * 14 * s);
        const float r = (10 - 3 * float(i)) * s;
        batch_.Disc({dot.x - r, dot.y - r, 2 * r, 2 * r}, Colour(skin::kPointer, 0.95f));
    }
    const Rect badge{at.x - d / 2, at.y - d / 2, d, d};
    batch_.Shadow({badge.x, badge.y - 3 * s, d, d}, d / 2, 10 * s, Colour(skin::kShadow, 0.45f));
    batch_.Disc(badge, Colour(skin::kPointer, 1));
    IconAt("pointer", badge, d * 0.62f, Colour(skin::kInk, 1));
}

void UiPainter::PaintAdCard(const AdCards& cards, float width, float height, float s) {
    if (!cards.showing()) return;
    const AdCards::Layout l = AdCards::Place(width, height, s);
    // Painted from back to front: the tint over the window, a gold box, a paper box set in by 6 *
    // s so that the gold remains as a border, then the texts, the badge and the close control.
    batch_.Fill({0, 0, width, height}, {0, 0, 0, 0.65f});
    const float radius = skin::kPanelRadius * s;
    batch_.Shadow({l.card.x, l.card.y - skin::kShadowDrop * s, l.card.w, l.card.h}, radius,
                  skin::kShadowBlur * s, Colour(skin::kShadow, 0.5f));
    batch_.Rounded(l.card, radius, Colour(skin::kGold * 0.9f, 1));
    batch_.Rounded({l.card.x + 6 * s, l.card.y + 6 * s, l.card.w - 12 * s, l.card.h - 12 * s},
                   radius * 0.8f, Colour(skin::kPaper, 1));
    // Text needs a measure for its wrapping and there is no layout here to lend one, so the font's
    // own is wrapped.
    auto measure = [this](std::string_view t, float px) { return font_.Measure(t, px); };
    // Heights count from the card's foot: the title takes 62% to 82% and the body below it 30% to
    // 60%, so the two boxes do not meet.
    Rect title{l.card.x, l.card.y + l.card.h * 0.62f, l.card.w, l.card.h * 0.2f};
    Text("AD PLACEHOLDER", title, 48 * s, Colour(skin::kPrimary * 0.85f, 1), measure, "star");
    Rect body{l.card.x + 40 * s, l.card.y + l.card.h * 0.3f, l.card.w - 80 * s, l.card.h * 0.3f};
    Text("Stand-in for \"" + cards.label() +
             "\": no real advertisement is shown. Close it to go on.",
         body, 26 * s, Colour(skin::kInk, 1), measure);
    // An "Ad" badge at its top left says what it is at a glance.
    const float badgeH = 40 * s;
    // The width is the text's plus one badge height, which leaves half a height on each side for
    // the round ends.
    const Rect badge{l.card.x + 20 * s, l.card.y + l.card.h - badgeH - 20 * s,
                     measure("Ad", 26 * s) + badgeH, badgeH};
    batch_.Rounded(badge, badgeH / 2, Colour(skin::kPrimary, 1));
    Text("Ad", badge, 26 * s, {1, 1, 1, 1}, measure);
    // The close control: a red disc in a white ring, clear against the card.
    const float ring = 4 * s;
    batch_.Shadow({l.close.x, l.close.y - 3 * s, l.close.w, l.close.h}, l.close.w / 2, 8 * s,
                  Colour(skin::kShadow, 0.4f));
    batch_.Disc({l.close.x - ring, l.close.y - ring, l.close.w + 2 * ring, l.close.h + 2 * ring},
                {1, 1, 1, 1});
    batch_.Disc(l.close, Colour(skin::kDanger, 1));
    IconAt("close", l.close, l.close.h * 0.6f, {1, 1, 1, 1});
}

}  // namespace hs
