// Scripted input: axis, button, key. Values are held until changed; a down
// and an up make the edges of the next frame, as a device would.
#include "app/scenario/errors.h"
#include "app/scenario/runner.h"
#include "app/scenario/statement.h"
#include "platform/core/engine.h"

namespace hs::scenario {
namespace {

using InternFn = Input::Id (Input::*)(std::string_view);
using SetFn = void (Input::*)(Input::Id, bool);

Action ParseDigital(Args& a, const char* what, InternFn intern, SetFn set) {
    std::string name = a.Name(what);
    std::string state = a.Word("down or up");
    if (state != "down" && state != "up") throw ParseError("expected down or up, got " + state);
    a.End();
    bool held = state == "down";
    return [name, held, intern, set](ScriptRun& run) {
        Input& in = run.engine().input();
        (in.*set)((in.*intern)(name), held);
    };
}

Action ParseAxis(Args& a) {
    std::string name = a.Name("an axis name");
    float value = float(a.Number("an axis value"));
    a.End();
    return [name, value](ScriptRun& run) {
        Input& in = run.engine().input();
        in.SetAxis(in.Axis(name), value);
    };
}

Action ParseButton(Args& a) {
    return ParseDigital(a, "a button name", &Input::Button, &Input::SetButton);
}
Action ParseKey(Args& a) { return ParseDigital(a, "a key name", &Input::Key, &Input::SetKey); }

const AddStatement kAxis{"axis", ParseAxis};
const AddStatement kButton{"button", ParseButton};
const AddStatement kKey{"key", ParseKey};

}  // namespace
}  // namespace hs::scenario
