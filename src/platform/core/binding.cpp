/*
 * Turns a binding's record into a checked component and operation, writes it back, and runs it.
 * From does the name lookup and argument check once, so Invoke only has to see that the target is
 * still there. Failures come back as text from From, but go to the log from Invoke.
 */
#include "platform/core/binding.h"

#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace hs {

void Binding::Invoke() const {
    Component* c = target.get();
    if (!c || !op) return;
    try {
        // The operation gets nullptr when the binding holds no argument, which keeps that apart
        // from an argument whose value is empty.
        std::string err = op->invoke(*c, hasArg ? &arg : nullptr);
        if (!err.empty()) LogLine("Binding {}: {}", Describe(), err);
    } catch (const std::exception& e) {
        LogLine("Error in {}.{} on {}: {}", c->classInfo().name, op->name, c->object().Path(),
                e.what());
    }
}

// Gives "/Canvas/Panel:GameManager.StartOk", or "null.?" when both target and operation are
// missing, so it can be logged in any state.
std::string Binding::Describe() const {
    Component* c = target.get();
    return (c ? c->object().Path() + ":" + c->classInfo().name : std::string("null")) + "." +
           (op ? op->name : std::string("?"));
}

Value Codec<Binding>::To(const Binding& b) {
    Value::Record r;
    r.emplace_back("target", Value(b.target));
    r.emplace_back("call", Value(b.op ? b.op->name : std::string()));
    if (b.hasArg) r.emplace_back("arg", b.arg);
    return Value(std::move(r));
}

std::string Codec<Binding>::From(const Value& v, Binding& out) {
    const Value* target = v.Member("target");
    const Value* call = v.Member("call");
    const Value* arg = v.Member("arg");
    if (!target || !call || !call->As<std::string>())
        return "a binding needs \"target\" and \"call\"";
    const std::string& name = *call->As<std::string>();
    Component* comp = nullptr;
    // A component reference is taken as it is, even if another component on the same object has
    // the operation.
    if (auto* c = target->As<Ref<Component>>()) {
        comp = c->get();
    } else if (auto* o = target->As<Ref<Object>>()) {
        if (Object* obj = o->get())
            for (auto& c : obj->components())
                if (c->classInfo().FindOp(name)) {
                    comp = c.get();
                    break;
                }
        if (!comp)
            return "no component on " + (o->get() ? o->get()->Path() : std::string("null")) +
                   " has \"" + name + "\"";
    } else {
        return "binding target must be a reference";
    }
    // Reached by a component reference that points at nothing; an object without a match has
    // already returned above.
    if (!comp) return "binding target is empty";
    const OpInfo* op = comp->classInfo().FindOp(name);
    if (!op) return comp->classInfo().name + " has no operation \"" + name + "\"";
    if (arg && op->argType.empty()) return "\"" + name + "\" takes no argument";
    if (arg && op->checkArg)
        if (auto err = op->checkArg(*arg); !err.empty())
            return "argument of \"" + name + "\": " + err;
    // Built aside and moved in last, so a refused value leaves out unchanged.
    Binding b;
    b.target = comp;
    b.op = op;
    if (arg) {
        b.arg = *arg;
        b.hasArg = true;
    }
    out = std::move(b);
    return "";
}

}  // namespace hs
