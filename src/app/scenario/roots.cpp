// Expression roots for state that belongs to no object.
#include "app/scenario/expr.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_store.h"

namespace hs::scenario {
namespace {

// The name after `prefs` is itself the key, which is why kPrefs lists no member names. The stored
// integer is widened to double, the form every number takes in this file.
Value ReadPrefs(Engine& e, const std::string& key) { return Value(double(e.prefs().GetInt(key))); }

// Scale and frame count are converted to double. The last return serves "frame", the one name in
// kTime's list that is not tested above it, so a name added to that list needs its own test here.
Value ReadTime(Engine& e, const std::string& member) {
    const Time& t = e.time();
    if (member == "scale") return Value(double(t.timeScale()));
    if (member == "now") return Value(t.time());
    if (member == "unscaled") return Value(t.unscaledTime());
    return Value(double(t.frameCount()));
}

Value ReadScene(Engine& e, const std::string&) { return Value(e.sceneName()); }

Value ReadAudio(Engine& e, const std::string& member) {
    // "last" gives an empty string while nothing has played, because back() on an empty list is
    // undefined.
    auto& plays = e.audio().plays();
    if (member == "plays") return Value(double(plays.size()));
    return Value(plays.empty() ? std::string() : plays.back().clip);
}

Value ReadLinks(Engine& e, const std::string& member) {
    auto& links = e.openedLinks();
    if (member == "count") return Value(double(links.size()));
    return Value(links.empty() ? std::string() : links.back());
}

Value ReadApp(Engine& e, const std::string&) { return Value(e.quitRequested()); }

// The axis name is turned into an id by the same Axis() call that the `axis` statement uses, so
// both reach the same axis.
Value ReadInput(Engine& e, const std::string& axis) {
    Input& in = e.input();
    return Value(double(in.GetAxis(in.Axis(axis))));
}

const AddExprRoot kPrefs{"prefs", {}, ReadPrefs};
const AddExprRoot kTime{"time", {"scale", "now", "unscaled", "frame"}, ReadTime};
const AddExprRoot kScene{"scene", {"name"}, ReadScene};
const AddExprRoot kAudio{"audio", {"plays", "last"}, ReadAudio};
const AddExprRoot kLinks{"links", {"last", "count"}, ReadLinks};
const AddExprRoot kApp{"app", {"quit"}, ReadApp};
const AddExprRoot kInput{"input", {}, ReadInput};

}  // namespace
}  // namespace hs::scenario
