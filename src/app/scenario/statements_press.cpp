// press REF: a player's click on the button of REF's object.
// touch REF down|up: a finger held on, or lifted from, its touch button.
#include "app/scenario/errors.h"
#include "app/scenario/resolve.h"
#include "app/scenario/runner.h"
#include "app/scenario/statement.h"
#include "platform/core/engine.h"
#include "platform/input/touch_controls.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/panel_group.h"

namespace hs::scenario {
namespace {

// Whether the widget is drawn: under a canvas, with every canvas above it on.
bool OnACanvas(const Object& o) {
    bool found = false;
    for (const Object* at = &o; at; at = at->parent())
        if (const auto* canvas = at->GetComponent<Canvas>()) {
            if (!canvas->enabled()) return false;
            found = true;
        }
    return found;
}

// Why a player could not press the widget on `o` now, or nothing when they could.
std::string Unreachable(const Object& o) {
    if (!o.activeInHierarchy()) return o.Path() + " inactive in the hierarchy";
    if (!OnACanvas(o)) return o.Path() + " on no canvas that is shown";
    if (!PanelGroup::AcceptsInput(o)) return "a panel group over " + o.Path() + " refusing input";
    return {};
}

std::string Refusal(const Button& button) {
    const Object& o = button.object();
    if (auto why = Unreachable(o); !why.empty()) return why;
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
        if (auto why = Unreachable(o); !why.empty()) throw Failure(why);
        if (!button->enabled()) throw Failure("its TouchButton disabled");
        button->PointerDown({}, {});
    };
}

const AddStatement kPress{"press", ParsePress};
const AddStatement kTouch{"touch", ParseTouch};

}  // namespace
}  // namespace hs::scenario
