/*
 * Follows a parsed reference through the live world and reads or writes what it ends at.
 * ResolveHead finds the object or component, and ResolvePlace takes the steps one by one, using
 * Select to pick a member and Read to see whether a value is a reference to follow. The resulting
 * Place names an owner, at most one of field, class-wide value or property, and the steps left
 * inside that value. Read, Write and ResolveTarget all work from it. CheckFirstStep and
 * CheckOperation need only the registry, so they can refuse a wrong name before a world is
 * involved.
 */
#include "app/scenario/resolve.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <variant>

#include "app/scenario/errors.h"
#include "platform/core/class_wide.h"
#include "platform/core/codec.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/ui/ui_layout.h"

namespace hs::scenario {

namespace {

struct PropertyName {
    const char* name;
    Property property;
};
constexpr PropertyName kProperties[] = {
    {"active", Property::kActive},     {"activeInHierarchy", Property::kActiveInHierarchy},
    {"shown", Property::kShown},       {"enabled", Property::kEnabled},
    {"position", Property::kPosition}, {"rotation", Property::kRotation}};

// Names that stand for a field of a UI component on the same object; read
// through the registry so that scripts do not depend on those classes' members.
struct UiField {
    const char* name;
    const char* cls;
};
constexpr UiField kUiFields[] = {{"text", "Label"}, {"fill", "Image"}, {"alpha", "PanelGroup"}};

std::optional<Property> PropertyNamed(const std::string& name) {
    for (auto& p : kProperties)
        if (name == p.name) return p.property;
    return std::nullopt;
}

const UiField* UiFieldNamed(const std::string& name) {
    for (auto& f : kUiFields)
        if (name == f.name) return &f;
    return nullptr;
}

// A reference without an object path must have a class here; class-wide heads, whose class may be
// null, get their text in ResolvePlace instead.
std::string HeadText(const RefPath& ref) {
    if (!ref.objectPath.empty()) return ref.objectPath + (ref.cls ? ":" + ref.cls->name : "");
    return ref.cls->name + (ref.classIndex >= 0 ? fmt::format("[{}]", ref.classIndex) : "");
}

std::string Components(size_t n, const std::string& cls) {
    return n == 0 ? "no live " + cls
                  : fmt::format("{} live {} component{}", n, cls, n == 1 ? "" : "s");
}

// A class-wide value of `cls` or of a class it derives from.
const ClassWideValue* ClassWideOf(const ClassInfo& cls, const std::string& name) {
    // The walk starts at the class itself, so a value of the derived class hides one of the same
    // name in a base.
    for (const ClassInfo* k = &cls; k; k = k->base)
        if (const ClassWideValue* v = ClassWideValues::Find(k->name, name)) return v;
    return nullptr;
}

// Points `p` at the field or property `name` of its owner.
void Select(Place& p, const std::string& name) {
    // The order of the lookups is the rule for name clashes: a component's own field comes first,
    // then a class-wide value, a built-in property, a UI alias, and last, for a bare object, a
    // field of any of its components. A component with a field called "position" therefore gives
    // that field, not the object's position.
    Object* o = p.owner.object;
    Component* c = p.owner.component;
    if (c) {
        if (const FieldInfo* f = c->classInfo().FindField(name)) {
            p.field = f;
            return;
        }
        if (const ClassWideValue* v = ClassWideOf(c->classInfo(), name)) {
            p.classWide = v;
            return;
        }
    }
    if (auto prop = PropertyNamed(name)) {
        // Read and Write use the component for this property without checking it, so a bare object
        // has to be stopped here.
        if (*prop == Property::kEnabled && !c)
            throw Failure(p.text +
                          " is an object; enabled belongs to a component (/Path:Class.enabled)");
        p.property = *prop;
        return;
    }
    if (const UiField* ui = UiFieldNamed(name)) {
        const ClassInfo* cls = Registry::Get().Find(ui->cls);
        Component* uc = cls ? o->GetComponent(*cls) : nullptr;
        const FieldInfo* f = uc ? uc->classInfo().FindField(name) : nullptr;
        if (!f) throw Failure(fmt::format("no {} on {}", ui->cls, o->Path()));
        // The owner moves to the UI component, because the field is later read and written through
        // the owner. /Menu:Button.text thus ends at the Label on the same object.
        p.owner.component = uc;
        p.field = f;
        return;
    }
    // The first component in the object's order that has the field wins; name the class in the
    // reference to choose another.
    if (!c)
        for (auto& each : o->components())
            if (const FieldInfo* f = each->classInfo().FindField(name)) {
                p.owner.component = each.get();
                p.field = f;
                return;
            }
    throw Failure(c ? fmt::format("no field \"{}\" on {}", name, c->classInfo().name)
                    : fmt::format("no component on {} with a field \"{}\"", o->Path(), name));
}

// The element that `p.inner` names inside `top`, the value of p's field.
template <class V>
V& Descend(V& top, const Place& p) {
    // V is const Value for reading and Value for writing, so both share one walk. The result
    // points into `top`, which must stay alive while it is used.
    V* cur = &top;
    for (size_t k = 0; k < p.inner.size(); ++k) {
        const PathStep& s = p.inner[k];
        // Only the steps already taken are named, so a message points at the part that was reached
        // and not at the whole reference.
        std::string where = p.text + StepsText(p.inner, 0, k);
        if (s.name.empty()) {
            auto* list = std::get_if<Value::List>(&cur->data);
            if (!list)
                throw Failure(fmt::format("{} is a {}, not an array", where, cur->KindName()));
            if (size_t(s.index) >= list->size())
                throw Failure(
                    fmt::format("{} has {} elements, no [{}]", where, list->size(), s.index));
            cur = &(*list)[s.index];
        } else {
            auto* rec = std::get_if<Value::Record>(&cur->data);
            if (!rec)
                throw Failure(fmt::format("{} is a {}, not a record", where, cur->KindName()));
            V* found = nullptr;
            for (auto& [key, v] : *rec)
                if (key == s.name) found = &v;
            if (!found) throw Failure(fmt::format("{} has no field \"{}\"", where, s.name));
            cur = found;
        }
    }
    return *cur;
}

// The target a value refers to, if it holds a reference.
std::optional<Target> Referenced(const Value& v, const std::string& where) {
    // Three outcomes: a plain value gives nullopt, a filled reference gives its target, and an
    // empty reference throws. A component reference fills in its object too, so a Target from here
    // has an object.
    Target t;
    if (auto* o = v.As<Ref<Object>>()) {
        t.object = o->get();
    } else if (auto* c = v.As<Ref<Component>>()) {
        t.component = c->get();
        if (t.component) t.object = &t.component->object();
    } else {
        return std::nullopt;
    }
    if (!t.object) throw Failure(where + " is an empty reference");
    return t;
}

std::string FullText(const Place& p) { return p.text + StepsText(p.inner, 0, p.inner.size()); }

template <class T>
T Convert(const Value& v, const Place& p) {
    T out{};
    // The codec answers with an error text, and an empty one means success.
    if (auto err = Codec<T>::From(v, out); !err.empty()) throw Failure(FullText(p) + ": " + err);
    return out;
}

}  // namespace

std::string Target::Describe() const {
    return component ? object->Path() + ":" + component->classInfo().name : object->Path();
}

static bool AnyKindOf(const ClassInfo& cls, const std::function<bool(const ClassInfo&)>& has) {
    // A live component may be of a derived class with members that the named class lacks, so a
    // name is refused only when no registered class that answers to `cls` has it.
    for (const ClassInfo* c : Registry::Get().All())
        if (c->AnswersTo(cls) && has(*c)) return true;
    return false;
}

void CheckFirstStep(const RefPath& ref) {
    // Only the first step can be judged from the class; what later steps mean depends on the
    // values found at run time. A reference without a class, or one that begins with an index
    // step, is left to ResolvePlace.
    if (!ref.cls || ref.classWide || ref.steps.empty() || ref.steps[0].name.empty()) return;
    const std::string& name = ref.steps[0].name;
    if (PropertyNamed(name) || UiFieldNamed(name) || ClassWideOf(*ref.cls, name)) return;
    if (!AnyKindOf(*ref.cls, [&](const ClassInfo& c) { return c.FindField(name) != nullptr; }))
        throw ParseError(fmt::format("{} has no field \"{}\"", ref.cls->name, name));
}

void CheckOperation(const RefPath& target, const std::string& op) {
    // With steps after the head, the thing operated on is whatever they lead to, so its class is
    // not known yet.
    if (!target.cls || target.classWide || !target.steps.empty()) return;
    if (!AnyKindOf(*target.cls, [&](const ClassInfo& c) { return c.FindOp(op) != nullptr; }))
        throw ParseError(fmt::format("{} has no operation \"{}\"", target.cls->name, op));
}

Target ResolveHead(const World& world, const RefPath& ref) {
    if (!ref.objectPath.empty()) {
        Object* o = world.FindByPath(ref.objectPath);
        if (!o) throw Failure("no object " + ref.objectPath);
        if (!ref.cls) return {o, nullptr};
        Component* c = o->GetComponent(*ref.cls);
        if (!c) throw Failure(fmt::format("no {} on {}", ref.cls->name, ref.objectPath));
        return {o, c};
    }
    // The components that the game's own lookups by this class name find.
    std::vector<Component*> live = world.FindAll(*ref.cls, false);
    std::erase_if(live, [&](Component* c) { return !c->classInfo().AnswersTo(*ref.cls); });
    // Without an index there must be exactly one: none or several fail, and the message gives the
    // count. ClassName[0] takes the first of several.
    if (ref.classIndex < 0 && live.size() != 1)
        throw Failure(Components(live.size(), ref.cls->name));
    size_t i = ref.classIndex < 0 ? 0 : size_t(ref.classIndex);
    if (i >= live.size()) throw Failure(Components(live.size(), ref.cls->name));
    return {&live[i]->object(), live[i]};
}

// Each step either selects a member of the current owner, goes deeper into a value, or crosses a
// reference. For /Seat:PersonSit.Player.position, the first step selects Player; if that holds a
// reference, the second makes its target the new owner and then selects position on it.
Place ResolvePlace(const World& world, const RefPath& ref) {
    Place p;
    if (ref.classWide) {
        p.classWide = ref.classWide;
        p.text = ref.classWide->cls + "." + ref.classWide->name;
    } else {
        p.owner = ResolveHead(world, ref);
        p.text = HeadText(ref);
    }
    for (size_t i = 0; i < ref.steps.size(); ++i) {
        const PathStep& step = ref.steps[i];
        std::string stepText = StepsText(ref.steps, i, i + 1);
        // A property is always the end of a reference, so /Door.position.x fails here, while a
        // record held in a field can be entered.
        if (p.property != Property::kNone) throw Failure(p.text + " has no parts");
        if (p.field || p.classWide) {
            // The value is read again at each further step, because the element reached so far may
            // itself be a reference: in list[2].name, [2] is kept as an inner step, and .name then
            // looks at that element.
            Value v = Read(p);
            auto next = Referenced(v, FullText(p));
            if (!next) {
                p.inner.push_back(step);
                continue;
            }
            // A fresh Place drops the old field and inner steps, and its text becomes the full
            // path so far, so later messages still show the route.
            p = Place{*next, nullptr, Property::kNone, {}, FullText(p)};
        }
        if (step.name.empty())
            throw Failure(p.text + (p.owner.component ? " is a component" : " is an object") +
                          ", not an array");
        Select(p, step.name);
        // Added only after Select succeeds, so its failures name the owner alone. Inner steps are
        // never added to `text`; FullText appends them.
        p.text += stepText;
    }
    return p;
}

Value Read(const Place& p) {
    if (p.classWide) {
        // The value is kept in a local because Descend returns a reference into it; the return
        // copies the element out before the local goes.
        const Value top = p.classWide->get();
        return Descend(top, p);
    }
    Object* o = p.owner.object;
    Component* c = p.owner.component;
    switch (p.property) {
        case Property::kActive:
            return o->activeSelf();
        case Property::kActiveInHierarchy:
            return o->activeInHierarchy();
        case Property::kShown: {
            // The whole interface is laid out anew for each read, at the reference size, and an
            // object counts as shown if the layout contains it.
            UiLayout layout;
            layout.Build(o->world(), UiLayout::kReferenceWidth, UiLayout::kReferenceHeight);
            return layout.Find(o) != nullptr;
        }
        case Property::kEnabled:
            return c->enabled();
        case Property::kPosition:
            return o->position();
        case Property::kRotation:
            return o->eulerAngles();
        case Property::kNone:
            break;
    }
    // A reference with no steps reads as a reference to the component or object itself.
    if (!p.field) return c ? Value(Ref<Component>(c)) : Value(Ref<Object>(o));
    const Value top = p.field->get(c);
    return Descend(top, p);
}

void Write(const Place& p, const Value& value) {
    if (p.classWide) {
        // A part cannot be set alone: the whole value is fetched, the part replaced in that copy,
        // and the whole handed to the setter. Setting [1] to 5 in the list 1, 2, 3 passes 1, 5, 3.
        // Without inner steps the old value is not read at all.
        Value top = p.inner.empty() ? value : p.classWide->get();
        if (!p.inner.empty()) Descend(top, p) = value;
        if (auto err = p.classWide->set(top); !err.empty()) throw Failure(p.text + ": " + err);
        return;
    }
    Object* o = p.owner.object;
    Component* c = p.owner.component;
    switch (p.property) {
        case Property::kActive:
            // Convert throws before the setter is called, so a value of the wrong kind changes
            // nothing.
            return o->SetActive(Convert<bool>(value, p));
        case Property::kActiveInHierarchy:
            throw Failure(p.text + " follows the parents and cannot be set; set active");
        case Property::kShown:
            throw Failure(p.text + " follows the interface's layout and cannot be set");
        case Property::kEnabled:
            return c->SetEnabled(Convert<bool>(value, p));
        case Property::kPosition:
            return o->SetPosition(Convert<Vec3>(value, p));
        case Property::kRotation:
            return o->SetEulerAngles(Convert<Vec3>(value, p));
        case Property::kNone:
            break;
    }
    // Only a bare head gets this far without a field, and an object or component cannot be
    // assigned to.
    if (!p.field) throw Failure(p.text + " is " + p.owner.Describe() + ", not a field");
    Value top = p.inner.empty() ? value : p.field->get(c);
    if (!p.inner.empty()) Descend(top, p) = value;
    // The field's own conversion names the element that failed, from the field down.
    if (auto err = p.field->set(c, top); !err.empty()) throw Failure(p.text + ": " + err);
}

// Accepts either a head on its own or a field or class-wide value that holds a reference, which is
// followed once more. ResolvePlace follows references only when another step comes after them, so
// the last one is left to this method.
Target ResolveTarget(const World& world, const RefPath& ref) {
    Place p = ResolvePlace(world, ref);
    if (p.property != Property::kNone)
        throw Failure(p.text + " is a property, not an object or component");
    if (!p.field && !p.classWide) return p.owner;
    Value v = Read(p);
    if (auto t = Referenced(v, FullText(p))) return *t;
    throw Failure(fmt::format("{} holds a {}, not a reference", FullText(p), v.KindName()));
}

}  // namespace hs::scenario
