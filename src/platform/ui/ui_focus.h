#pragma once
// Keyboard and gamepad focus for the on-screen buttons and sliders. Those that
// take focus are the ones a press at their middle would reach (not covered,
// not refused). Focus moves with the arrow keys, the d-pad and Tab; on a
// slider left and right move its value instead. Return, Space and the
// gamepad's A press the focused button; the back key presses the top-most
// reachable button marked `back` (a pop-up's close button).
//
// Focus is offered only while the keys are free for it: when a panel stops
// the game (game speed 0) or when no touch control is on screen (a menu).
// In play the same keys walk and jump, and nothing is focused.
#include <optional>

#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/ui/ui_layout.h"

namespace hs {

class Button;

class UiFocus {
public:
    enum class Nav { kNext, kPrevious, kUp, kDown, kLeft, kRight, kPress, kBack };

    // Between frames, after the layout of what is on screen now: drops a focus
    // that can no longer be reached and, while focus is offered, puts it on
    // the button marked `focusFirst`, or else nearest the middle of the
    // screen, when none has it.
    void Refresh(const UiLayout& layout, bool gameStopped);
    // One navigation key went down. True when it was used here, so that the
    // game does not see it as well.
    bool Handle(Nav nav, const UiLayout& layout, bool gameStopped);

    const Object* focused() const { return focused_.get(); }
    // Whether focus is offered (see above).
    static bool Offered(const UiLayout& layout, bool gameStopped);

private:
    Ref<Object> focused_;
};

}  // namespace hs
