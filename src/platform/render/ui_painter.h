#pragma once
// Draws the laid-out interface (ui_layout.h) back to front in the skin's look
// (platform/ui/skin.h): images with their pictures, tints and fill, pictureless
// images as rounded panels with a soft shadow, labels with their icons,
// raised rounded buttons in their normal, hover, pressed and disabled looks,
// sliders, touch controls; then the mini-map's overlay and, over everything,
// a stand-in ad card if one is up. Presses, panels' entrances and counters
// move as UiMotion says.
#include "platform/render/font.h"
#include "platform/render/sprite_batch.h"
#include "platform/render/texture_library.h"
#include "platform/ui/ui_layout.h"

namespace hs {

class AdCards;
class EventSystem;
class Label;
class UiMotion;

class UiPainter {
public:
    UiPainter(SpriteBatch& batch, const Font& font, const Font& icons, TextureLibrary& textures)
        : batch_(batch), font_(font), icons_(icons), textures_(textures) {}

    void Paint(const UiLayout& layout, const EventSystem& events, const UiMotion& motion);
    // The mini-map's frame, markers and centre over its already drawn view.
    void PaintMapOverlay(const class MiniMap& map, const Rect& rect, float scale);
    // A pointer centred at `at` towards `direction` (a unit vector, y up):
    // the way to go. step_pointer_place.h says where it goes.
    void PaintPointer(Vec2 at, Vec2 direction, float scale);
    void PaintAdCard(const AdCards& cards, float width, float height, float scale);

    // Text centred in `rect`, wrapped to its width; light text gets a faint shadow.
    // With an icon, the icon leads a text that fits on one line.
    void Text(std::string_view text, const Rect& rect, float px, Rgba colour,
              const TextMeasure& measure, std::string_view icon = {});
    // One of the skin's icons, `px` tall, centred in `rect`.
    void IconAt(std::string_view icon, const Rect& rect, float px, Rgba colour);

private:
    void PaintNode(const UiNode& node, const UiLayout& layout, const EventSystem& events,
                   const UiMotion& motion);
    void PaintButton(const Object& o, const Rect& r, float a, float s, float press, int look);
    // A prompt's label on its pill (platform/ui/pill.h), centred in `r`.
    void PaintPill(const class Label& label, const Rect& r, float s, float a,
                   const TextMeasure& measure);
    // The card of a Card component: around its siblings' widgets, `dy` pixels down.
    void PaintCardBehind(const Object& o, const class Card& card, const UiLayout& layout, float a,
                         float dy);
    // A raised rounded body of `colour` with its lip, shadow and sheen.
    void PaintCard(const Rect& r, float a, float s, float press, int look, Vec3 colour);

    SpriteBatch& batch_;
    const Font& font_;
    const Font& icons_;
    TextureLibrary& textures_;
};

}  // namespace hs
