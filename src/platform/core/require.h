#pragma once
// Following required scene data: the component of a class on an object, or
// MissingReference naming both, which the engine logs per callback.
#include <string>

#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace hs {

template <class T>
T& Require(const Object& o) {
    T* found = o.GetComponent<T>();
    if (!found) throw MissingReference(o.Path() + " has no " + T::StaticClass().name);
    return *found;
}

}  // namespace hs
