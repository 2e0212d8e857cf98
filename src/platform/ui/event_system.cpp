/*
 * Turns pointer positions into presses, drags and clicks on widgets. A press is tested against the
 * layout's nodes, then climbs from the widget hit to the nearest component that handles presses,
 * and that handler is captured under the pointer's id. Drags go to the captured handler wherever
 * the pointer has moved, while a click also needs the release to land on the same button. Only
 * captures and the hovered object are kept between calls; rectangles are looked up in the layout
 * passed each time.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/slider.h"

namespace hs {

namespace {

// Whether a press at `position` (inside the node) stops at it: a widget that
// handles presses does, and so does an authored image where it is drawn (up
// to its fill; an empty one, like an open eyelid, lets presses through).
bool TakesPointer(const UiNode& n, Vec2 position) {
    for (auto& c : n.object->components()) {
        const Component* p = c.get();
        // Whether the widget is enabled is not asked: a disabled button still stops the press
        // here, and PointerDown then drops it.
        if (dynamic_cast<const Button*>(p) || dynamic_cast<const Slider*>(p) ||
            dynamic_cast<const PointerTarget*>(p))
            return true;
        if (const auto* image = dynamic_cast<const Image*>(p);
            image && !n.guessed && image->enabled()) {
            // Only the width is cut: at fill 0.25 an image 200 wide stops presses on its first 50
            // units.
            const Rect drawn{n.rect.x, n.rect.y, n.rect.w * image->fill, n.rect.h};
            if (drawn.Contains(position)) return true;
        }
    }
    return false;
}

// The component that handles a press on `o`: the nearest button, slider or
// pointer target at or above it.
Component* HandlerFor(Object* o) {
    // The climb starts at the object itself, so a press on a button's caption or picture reaches
    // the button above it. Within one object the first match in component order wins.
    for (; o; o = o->parent()) {
        for (auto& c : o->components()) {
            Component* p = c.get();
            if (dynamic_cast<Button*>(p) || dynamic_cast<Slider*>(p) ||
                dynamic_cast<PointerTarget*>(p))
                return p;
        }
    }
    return nullptr;
}

// The rectangle a press must land in: a slider's reaches its end knobs.
Rect PointerRect(const UiNode& n) {
    return n.object->GetComponent<Slider>() ? Slider::Reach(n.rect) : n.rect;
}

void SetSliderFrom(Slider& slider, Vec2 position, const Rect& rect) {
    // Pressed at x 150 on a slider that starts at 100 and is 200 wide, f is 0.25, so a range of 0
    // to 10 gives 2.5. Positions on the end knobs clamp to the minimum or maximum, and a slider
    // without width gives the minimum instead of dividing by zero.
    float f = rect.w > 0 ? std::clamp((position.x - rect.x) / rect.w, 0.0f, 1.0f) : 0;
    slider.SetValue(slider.minValue + f * (slider.maxValue - slider.minValue));
}

}  // namespace

const UiNode* EventSystem::HitTest(const UiLayout& layout, Vec2 position) {
    const auto& nodes = layout.nodes();
    // Walked backwards because later nodes lie over earlier ones. The result points at a node of
    // the layout, so use it before the layout is rebuilt.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->raycast && PointerRect(*it).Contains(position) && TakesPointer(*it, position))
            return &*it;
    return nullptr;
}

Component* EventSystem::HandlerAt(const UiLayout& layout, Vec2 position) {
    const UiNode* hit = HitTest(layout, position);
    return hit ? HandlerFor(hit->object) : nullptr;
}

EventSystem::Capture* EventSystem::Find(int pointer) {
    for (auto& c : captures_)
        if (c.pointer == pointer) return &c;
    return nullptr;
}

bool EventSystem::IsHeld(const Object& o) const {
    for (auto& c : captures_)
        if (Component* h = c.handler.get(); h && &h->object() == &o) return true;
    return false;
}

void EventSystem::PointerDown(int pointer, Vec2 position, const UiLayout& layout) {
    if (Find(pointer)) Release(pointer);  // a release that never came: let go, no click
    Component* handler = HandlerAt(layout, position);
    // A refused press leaves no capture, so the drags and the release that follow it find nothing
    // to act on.
    if (!handler || !PanelGroup::AcceptsInput(handler->object()) || !handler->isActiveAndEnabled())
        return;
    if (auto* button = dynamic_cast<Button*>(handler); button && !button->CanBePressed()) return;
    const UiNode* node = layout.Find(&handler->object());
    if (!node) return;  // a handler above its canvas: not on screen
    // Captured before the handler hears of the press, so IsHeld is already true during its
    // callback.
    captures_.push_back({pointer, Ref<Component>(handler)});
    if (auto* target = dynamic_cast<PointerTarget*>(handler))
        target->PointerDown(position, node->rect);
    else
        Drag(*handler, position, layout);
}

void EventSystem::Drag(Component& handler, Vec2 position, const UiLayout& layout) {
    // Looked up again on each drag, since the widget may have moved or left the layout while held.
    const UiNode* node = layout.Find(&handler.object());
    if (!node) return;
    if (auto* slider = dynamic_cast<Slider*>(&handler)) {
        // Asked on each drag, so a slider stops following once its panel refuses input. A held
        // button matches neither branch and ignores drags.
        if (PanelGroup::AcceptsInput(slider->object()))
            SetSliderFrom(*slider, position, node->rect);
    } else if (auto* target = dynamic_cast<PointerTarget*>(&handler)) {
        target->PointerDrag(position, node->rect);
    }
}

void EventSystem::PointerMove(int pointer, Vec2 position, const UiLayout& layout) {
    // Only the mouse hovers; a touch must not change the look of the button under the mouse.
    if (pointer == 0) {
        Component* handler = HandlerAt(layout, position);
        hovered_ = handler ? &handler->object() : nullptr;
    }
    if (Capture* c = Find(pointer))
        if (Component* h = c->handler.get()) Drag(*h, position, layout);
}

Component* EventSystem::Release(int pointer) {
    Capture* c = Find(pointer);
    // Read before the erase, which would leave c pointing at a removed entry. The capture goes
    // before the handler is told, so the pointer is already free during that callback.
    Component* handler = c ? c->handler.get() : nullptr;
    std::erase_if(captures_, [&](const Capture& k) { return k.pointer == pointer; });
    if (auto* target = dynamic_cast<PointerTarget*>(handler))
        target->PointerUp();
    else if (auto* slider = dynamic_cast<Slider*>(handler))
        slider->Released();
    return handler;
}

void EventSystem::PointerUp(int pointer, Vec2 position, const UiLayout& layout) {
    auto* button = dynamic_cast<Button*>(Release(pointer));
    if (!button) return;
    // Sliding off a button before letting go cancels the click. CanBePressed is asked again
    // because the button may have been switched off while it was held.
    if (HandlerAt(layout, position) == button && button->CanBePressed()) {
        LogLine("Click {}", button->object().Path());
        button->Click();
    }
}

void EventSystem::CancelAll() {
    while (!captures_.empty()) Release(captures_.front().pointer);
    hovered_ = nullptr;
}

}  // namespace hs
