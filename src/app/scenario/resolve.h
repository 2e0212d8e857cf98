#pragma once
// Finds what a reference names in the running scene, and reads and writes
// through it. Steps follow records, arrays, and object and component
// references held in fields. Every error is a Failure whose text says what
// was found instead.
#include <string>
#include <vector>

#include "app/scenario/ref.h"
#include "platform/core/value.h"

namespace hs {
class Component;
class Object;
class World;
struct FieldInfo;
struct ClassWideValue;
}  // namespace hs

namespace hs::scenario {

// An object, or a component and its object.
struct Target {
    Object* object = nullptr;
    Component* component = nullptr;
    std::string Describe() const;  // "/A/B" or "/A/B:Class"
};

// What the engine keeps for every object rather than in a registered field.
enum class Property { kNone, kActive, kActiveInHierarchy, kShown, kEnabled, kPosition, kRotation };

// The end of a reference: a registered field of a component, or a
// class-wide value (and steps into its value), a property of an object or
// component, or the target itself.
struct Place {
    Target owner;  // empty for a class-wide value
    const FieldInfo* field = nullptr;
    Property property = Property::kNone;
    std::vector<PathStep> inner;  // steps into the field's record and array values
    std::string text;             // the reference as written up to here
    const ClassWideValue* classWide = nullptr;
};

Target ResolveHead(const World& world, const RefPath& ref);
Place ResolvePlace(const World& world, const RefPath& ref);
Value Read(const Place& place);
void Write(const Place& place, const Value& value);
// The object or component a whole reference names (it may end on a field
// holding a reference).
Target ResolveTarget(const World& world, const RefPath& ref);

// Checks made while parsing, where the head names a class: its first step
// must be a field of that class (or of a subclass) or a name every component
// answers to (active, position, text, ...), and an operation called on it
// must exist. Throw ParseError.
void CheckFirstStep(const RefPath& ref);
void CheckOperation(const RefPath& target, const std::string& op);

}  // namespace hs::scenario
