#pragma once
// A button: its bindings run, in order, when it is pressed. Whoever turns
// input into a press (the event system, the scenario language's `press`)
// asks CanBePressed first; Click itself does not check.
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/component.h"

namespace hs {

class Button : public Component {
    HS_COMPONENT(Button)
public:
    std::vector<Binding> onClick;
    bool interactable = true;
    // The back key (Esc, the gamepad's B and Back) presses this button while
    // it can be reached: the close button of a pop-up.
    bool back = false;
    // The keyboard's focus starts here when nothing is focused: a pop-up's
    // safe or main choice (Resume, Next), not the button that happens to sit
    // nearest the middle of the screen.
    bool focusFirst = false;

    void Click();
    // Active in the hierarchy, enabled, interactable, and no panel group above
    // it refuses input.
    bool CanBePressed() const;
};

}  // namespace hs
