#pragma once
// Places every visible widget of the running scene on screen for one frame:
// the enabled canvases, lowest sortOrder first (scene order where equal), and
// inside each its active objects in tree order. That order is the drawing
// order (back to front); the event system hit-tests it back to front.
//
// Objects with a UiRect are placed by it. Objects without one are laid out
// automatically, so scenes without authored layout still show and work:
// buttons, sliders, and leaf labels and touch controls stack in a centred
// column in their parent; other objects (groups, panels, background images)
// fill their parent.
#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/text_wrap.h"
#include "platform/ui/ui_rect.h"

namespace hs {

class Canvas;
class World;

struct UiNode {
    Object* object = nullptr;
    Rect rect;
    float alpha = 1;      // product of the enabled panel groups' alpha above and on it
    bool raycast = true;  // no enabled panel group above or on it blocks raycasts off
    int canvas = 0;       // index of its canvas in drawing order
    // Filling its parent only for want of a UiRect. Its extent is a guess, so
    // its image does not block presses (an unfinished panel would swallow
    // them all); authored rectangles, stacked widgets and canvases do.
    bool guessed = false;
    float scale = 1;  // the interface scale it was laid out at (less inside a shrunk panel)
};

class UiLayout {
public:
    static constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

    void SetMeasure(TextMeasure measure) { measure_ = std::move(measure); }
    const TextMeasure& measure() const { return measure_; }

    // `interfaceScale` multiplies the scale that fits the reference screen
    // into the window (the settings' interface scale).
    void Build(const World& world, float width, float height, float interfaceScale = 1);
    // Builds again only if the screen or the scene's objects changed since
    // the last Build (after the frame's drawing, only the end of the frame
    // can have changed them).
    void Refresh(const World& world, float width, float height, float interfaceScale = 1);

    const std::vector<UiNode>& nodes() const { return nodes_; }
    const UiNode* Find(const Object* o) const;
    float scale() const { return scale_; }
    float width() const { return width_; }
    float height() const { return height_; }

private:
    void CollectCanvases(const World& world);
    void Place(Object& o, const Rect& rect, float alpha, bool raycast, int canvas,
               bool guessed = false);
    // Places `o` by its UiRect inside `parent`, shrinking it to fit if it asks.
    void PlaceByRect(Object& o, const UiRect& r, const Rect& parent, float alpha, bool raycast,
                     int canvas);
    void PlaceChildren(Object& parent, const Rect& rect, float alpha, bool raycast, int canvas);
    float FlowHeight(const Object& o, float width) const;

    TextMeasure measure_ = ApproximateTextWidth;
    std::vector<UiNode> nodes_;
    std::vector<Canvas*> canvases_;
    float scale_ = 1, width_ = 0, height_ = 0, interfaceScale_ = 1;
    const World* builtFor_ = nullptr;
    uint64_t builtAt_ = 0;  // the world's changes() when built
};

}  // namespace hs
