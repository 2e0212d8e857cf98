// Statements that change the game's state directly: prefs, set, call, move, turn.
#include <fmt/format.h>

#include "app/scenario/errors.h"
#include "app/scenario/resolve.h"
#include "app/scenario/runner.h"
#include "app/scenario/statement.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/store/prefs_store.h"

namespace hs::scenario {
namespace {

Action ParsePrefs(Args& a) {
    std::string what = a.Word("set or erase");
    if (what == "erase") {
        a.End();
        return [](ScriptRun& run) {
            // The store returns an error text, and an empty one means success.
            if (std::string error = run.engine().prefs().DeleteAll(); !error.empty())
                throw Failure(error);
        };
    }
    if (what != "set") throw ParseError("expected prefs set or prefs erase, got prefs " + what);
    std::string key = a.Name("a key");
    int value = a.Integer("a value");
    a.End();
    return [key, value](ScriptRun& run) {
        if (std::string error = run.engine().prefs().SetInt(key, value); !error.empty())
            throw Failure(error);
    };
}

Action ParseSet(Args& a) {
    RefPath ref = a.Ref();
    // A reference with no steps names a whole object or component, which cannot be assigned. A
    // class-wide one is let through without steps because it already names a value.
    if (ref.steps.empty() && !ref.classWide)
        throw ParseError("expected REF.field VALUE, got " + ref.text);
    Literal value = a.Value();
    a.End();
    // The place is resolved anew on each run, since the objects may not exist yet when the script
    // is parsed.
    return [ref, value](ScriptRun& run) {
        Write(ResolvePlace(run.engine().world(), ref), value.value);
    };
}

// The operation `op` of the target, or of the first component on the target
// object that has one.
std::pair<Component*, const OpInfo*> FindOperation(const Target& t, const std::string& op) {
    // A named component is the only one searched, even if another on the same object has the
    // operation. The second member is null when it has none.
    if (t.component) return {t.component, t.component->classInfo().FindOp(op)};
    // When several components have the operation, the first in the object's component order wins.
    for (auto& c : t.object->components())
        if (const OpInfo* info = c->classInfo().FindOp(op)) return {c.get(), info};
    return {nullptr, nullptr};
}

// A null `arg` means the call was written without values. Both mismatches, a value too many and a
// value missing, are refused before invoke, so an operation runs only with the argument count it
// declares.
void CallOperation(ScriptRun& run, const RefPath& ref, const std::string& op, const Value* arg) {
    Target t = ResolveTarget(run.engine().world(), ref);
    auto [c, info] = FindOperation(t, op);
    if (!info)
        throw Failure(t.component ? fmt::format("no operation \"{}\" on {}", op, t.Describe())
                                  : fmt::format("no component on {} with an operation \"{}\"",
                                                t.Describe(), op));
    if (arg && info->argType.empty())
        throw Failure(fmt::format("an argument, and {} takes none", op));
    if (!arg && !info->argType.empty())
        throw Failure(fmt::format("no argument, and {} takes one ({})", op, info->argType));
    // As with prefs, a non-empty text is the error, and it becomes the statement's failure.
    if (auto err = info->invoke(*c, arg); !err.empty()) throw Failure(err);
}

// Several arguments make one array (three numbers also convert to a vector).
Action ParseCall(Args& a) {
    std::string op;
    RefPath ref = a.OperationRef(op);
    std::vector<Literal> args = a.Values();
    if (args.empty()) return [ref, op](ScriptRun& run) { CallOperation(run, ref, op, nullptr); };
    // One value is passed as it is, while two or more are gathered in order: 1 2 3 arrives as a
    // single list of three numbers, and 5 alone stays the number 5.
    Value arg = args[0].value;
    if (args.size() > 1) {
        Value::List list;
        for (auto& l : args) list.push_back(l.value);
        arg = Value(std::move(list));
    }
    // The pointer refers to the copy held by the action, so it stays valid throughout the call.
    return [ref, op, arg](ScriptRun& run) { CallOperation(run, ref, op, &arg); };
}

// Shared by move and turn, which differ only in `apply`. It is a plain function pointer, so the
// lambdas passed in cannot capture anything.
Action ParsePlacement(Args& a, void (*apply)(Object&, const Vec3&)) {
    RefPath ref = a.Ref();
    Vec3 v;
    for (int i = 0; i < 3; ++i) v[i] = float(a.Number("three numbers"));
    a.End();
    return [ref, v, apply](ScriptRun& run) {
        // Only the target's object is used, so a reference to a component moves or turns the
        // object it sits on.
        apply(*ResolveTarget(run.engine().world(), ref).object, v);
    };
}

Action ParseMove(Args& a) {
    return ParsePlacement(a, [](Object& o, const Vec3& p) { o.SetPosition(p); });
}

Action ParseTurn(Args& a) {
    return ParsePlacement(a, [](Object& o, const Vec3& angles) { o.SetEulerAngles(angles); });
}

const AddStatement kPrefs{"prefs", ParsePrefs};
const AddStatement kSet{"set", ParseSet};
const AddStatement kCall{"call", ParseCall};
const AddStatement kMove{"move", ParseMove};
const AddStatement kTurn{"turn", ParseTurn};

}  // namespace
}  // namespace hs::scenario
