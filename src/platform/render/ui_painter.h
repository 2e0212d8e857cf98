#pragma once
// Draws the laid-out interface (ui_layout.h) back to front: images with their
// pictures, tints and fill, labels, buttons in their normal, hover, pressed
// and disabled looks, sliders, touch controls; then the mini-map's overlay
// and, over everything, a stand-in ad card if one is up. Widgets without a
// picture get plain stand-in looks, so unfinished screens stay usable.
#include "platform/render/font.h"
#include "platform/render/sprite_batch.h"
#include "platform/render/texture_library.h"
#include "platform/ui/ui_layout.h"

namespace hs {

class AdCards;
class EventSystem;
class Label;

class UiPainter {
public:
    UiPainter(SpriteBatch& batch, const Font& font, TextureLibrary& textures)
        : batch_(batch), font_(font), textures_(textures) {}

    void Paint(const UiLayout& layout, const EventSystem& events);
    // The mini-map's frame, markers and centre over its already drawn view.
    void PaintMapOverlay(const class MiniMap& map, const Rect& rect, float scale);
    void PaintAdCard(const AdCards& cards, float width, float height, float scale);

    // Text centred in `rect`, wrapped to its width, with a faint shadow.
    void Text(std::string_view text, const Rect& rect, float px, Rgba colour, const TextMeasure& measure);

private:
    void PaintNode(const UiNode& node, const UiLayout& layout, const EventSystem& events);

    SpriteBatch& batch_;
    const Font& font_;
    TextureLibrary& textures_;
};

}  // namespace hs
