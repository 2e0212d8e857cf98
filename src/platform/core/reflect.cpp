/*
 * Resolves names through the class registry and then acts on the component's class info.
 * Operations and fields are also found in base classes, and a refusal comes back as false.
 */
#include "platform/core/reflect.h"

#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace hs {

Component* FindComponentByClass(const Object& o, std::string_view className) {
    const ClassInfo* cls = Registry::Get().Find(className);
    // An unknown class name gives nullptr, just like an object without such a component.
    return cls ? o.GetComponent(*cls) : nullptr;
}

bool CallByName(Component* c, std::string_view op, const Value* arg) {
    if (!c) return false;
    const OpInfo* info = c->classInfo().FindOp(op);
    if (!info) {
        LogLine("{} has no operation \"{}\"", c->classInfo().name, op);
        return false;
    }
    // An empty string means success; any other text is the reason, logged behind the class and
    // operation names.
    if (auto err = info->invoke(*c, arg); !err.empty()) {
        LogLine("{}.{}: {}", c->classInfo().name, op, err);
        return false;
    }
    return true;
}

bool SetByName(Component* c, std::string_view field, const Value& v) {
    if (!c) return false;
    const FieldInfo* f = c->classInfo().FindField(field);
    if (!f) {
        LogLine("{} has no field \"{}\"", c->classInfo().name, field);
        return false;
    }
    if (auto err = f->set(c, v); !err.empty()) {
        LogLine("{}.{}: {}", c->classInfo().name, field, err);
        return false;
    }
    return true;
}

}  // namespace hs
