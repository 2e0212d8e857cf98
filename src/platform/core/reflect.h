#pragma once
// Reaching a component, its operations and fields by the names in the class
// registry. For calls between parts of the game that are built and shipped
// separately, where one side must not need the other's header; per-frame code
// never uses these.
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/value.h"

namespace hs {

// The first component of the named class (or a subclass) on `o`, or nullptr.
Component* FindComponentByClass(const Object& o, std::string_view className);
// Runs an operation; false (and a log line) when the component is missing or
// has no such operation.
bool CallByName(Component* c, std::string_view op, const Value* arg = nullptr);
// Sets a field; false (and a log line) when it cannot.
bool SetByName(Component* c, std::string_view field, const Value& v);

}  // namespace hs
