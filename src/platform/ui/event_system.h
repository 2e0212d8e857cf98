#pragma once
// Pointer input for the interface: one event system for the mouse and every
// touch. A press goes to the top-most widget under it (highest canvas
// sortOrder first, later siblings over earlier ones) whose panel groups let
// raycasts through; images block what lies behind them (unless their place
// is only guessed: see UiNode::guessed). From the widget hit,
// the nearest button, slider or pointer target at or above it takes the press:
//   button:  pressed while held; released over it, it is clicked if
//            CanBePressed (active, enabled, interactable, accepted by its
//            panel groups) at that moment;
//   slider:  follows the pointer while held, if its panel groups accept input;
//   pointer target (touch controls): gets down, drags and up.
// Pointer 0 is the mouse; touches use their own ids.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_layout.h"

namespace hs {

class Button;

class EventSystem {
public:
    void PointerDown(int pointer, Vec2 position, const UiLayout& layout);
    void PointerMove(int pointer, Vec2 position, const UiLayout& layout);
    void PointerUp(int pointer, Vec2 position, const UiLayout& layout);
    // Lets go of every pointer without clicking (focus lost, a modal card opened).
    void CancelAll();

    // For the looks: the button under the mouse, and whether a button is held.
    const Object* hovered() const { return hovered_.get(); }
    bool IsHeld(const Object& o) const;
    // Keyboard and gamepad focus, beside the pointers.
    UiFocus focus;

    // The top-most widget under `position` that takes pointer input, or nullptr.
    static const UiNode* HitTest(const UiLayout& layout, Vec2 position);
    // The button, slider or pointer target a press at `position` would reach.
    static Component* HandlerAt(const UiLayout& layout, Vec2 position);

private:
    struct Capture {
        int pointer = 0;
        Ref<Component> handler;
    };
    Capture* Find(int pointer);
    // Drops the pointer's capture (a pointer target hears its up); returns the handler.
    Component* Release(int pointer);
    void Drag(Component& handler, Vec2 position, const UiLayout& layout);

    std::vector<Capture> captures_;
    Ref<Object> hovered_;
};

}  // namespace hs
