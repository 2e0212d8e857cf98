// press REF: a player's click on the button of REF's object.
// touch REF down|up: a finger held on, or lifted from, its touch button.
#include "app/scenario/errors.h"
#include "app/scenario/resolve.h"
#include "app/scenario/runner.h"
#include "app/scenario/statement.h"
#include "platform/core/engine.h"
#include "platform/input/touch_controls.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/ui_layout.h"

namespace hs::scenario {
namespace {

// Why a player could not reach `widget` now, or nothing when they could: it
// must be drawn on the reference screen (under a shown canvas) and be what a
// click at its middle lands on, not covered by another widget.
std::string Unreachable(const Component& widget) {
    const Object& o = widget.object();
    if (!o.activeInHierarchy()) return o.Path() + " inactive in the hierarchy";
    UiLayout layout;
    layout.Build(o.world(), UiLayout::kReferenceWidth, UiLayout::kReferenceHeight);
    const UiNode* node = layout.Find(&o);
    if (!node) return o.Path() + " on no canvas that is shown";
    const Vec2 middle = node->rect.Centre();
    if (EventSystem::HandlerAt(layout, middle) != &widget) {
        const UiNode* top = EventSystem::HitTest(layout, middle);
        return o.Path() + " covered by " +
               (top ? top->object->Path() : "nothing that takes presses");
    }
    if (!PanelGroup::AcceptsInput(o)) return "a panel group over " + o.Path() + " refusing input";
    return {};
}

std::string Refusal(const Button& button) {
    if (auto why = Unreachable(button); !why.empty()) return why;
    if (!button.enabled()) return "its Button disabled";
    if (!button.interactable) return "its Button not interactable";
    if (!button.CanBePressed()) return "a button that cannot be pressed";
    return {};
}

Action ParsePress(Args& a) {
    RefPath ref = a.Ref();
    a.End();
    return [ref](ScriptRun& run) {
        Object& o = *ResolveTarget(run.engine().world(), ref).object;
        auto* button = o.GetComponent<Button>();
        if (!button) throw Failure("no Button on " + o.Path());
        if (auto why = Refusal(*button); !why.empty()) throw Failure(why);
        button->Click();
    };
}

Action ParseTouch(Args& a) {
    RefPath ref = a.Ref();
    const std::string state = a.Word("down or up");
    if (state != "down" && state != "up") throw ParseError("expected down or up, got " + state);
    a.End();
    return [ref, down = state == "down"](ScriptRun& run) {
        Object& o = *ResolveTarget(run.engine().world(), ref).object;
        auto* button = o.GetComponent<TouchButton>();
        if (!button) throw Failure("no TouchButton on " + o.Path());
        if (!down) {
            button->PointerUp();
            return;
        }
        if (auto why = Unreachable(*button); !why.empty()) throw Failure(why);
        if (!button->enabled()) throw Failure("its TouchButton disabled");
        button->PointerDown({}, {});
    };
}

const AddStatement kPress{"press", ParsePress};
const AddStatement kTouch{"touch", ParseTouch};

}  // namespace
}  // namespace hs::scenario
