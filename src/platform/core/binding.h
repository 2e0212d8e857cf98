#pragma once
// A button binding: an operation of a component, by name, with at most one
// argument. Resolved and checked when the scene is read; run on a press.
//
// In scene files: {"target": {"ref": "/Canvas/Panel:GameManager"}, "call": "StartOk"}
//                 {"target": {"ref": "/Selector"}, "call": "LevelSelect", "arg": 3}
// A target given as an object means the first component on it that has the operation.
#include <string>

#include "platform/core/codec.h"
#include "platform/core/handle.h"
#include "platform/core/value.h"

namespace hs {

struct OpInfo;

struct Binding {
    Ref<Component> target;
    const OpInfo* op = nullptr;
    Value arg;
    bool hasArg = false;
    // Runs the operation if its component still exists.
    void Invoke() const;
    std::string Describe() const;
};

template <>
struct Codec<Binding> {
    static std::string Name() { return "binding"; }
    static Value To(const Binding& b);
    static std::string From(const Value& v, Binding& out);
};

}  // namespace hs
