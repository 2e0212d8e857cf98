#pragma once
// A dynamically typed value: what scene files, button bindings and the
// scenario language hand to a field or an operation, and what they read back.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hs {

class Object;
class Component;

// A file under assets/, named by its path relative to that folder.
struct AssetRef {
    std::string kind;  // "sound", "picture", "template", ...
    std::string path;
    bool operator==(const AssetRef&) const = default;
};

struct Value {
    using List = std::vector<Value>;
    using Record = std::vector<std::pair<std::string, Value>>;
    using Data = std::variant<std::monostate, bool, double, std::string, Vec3, Ref<Object>,
                              Ref<Component>, AssetRef, List, Record>;
    Data data;

    Value() = default;
    Value(bool b) : data(b) {}
    Value(int i) : data(double(i)) {}
    Value(int32_t i, int) : data(double(i)) {}
    Value(double d) : data(d) {}
    Value(float f) : data(double(f)) {}
    Value(std::string s) : data(std::move(s)) {}
    Value(const char* s) : data(std::string(s)) {}
    Value(Vec3 v) : data(v) {}
    Value(Ref<Object> r) : data(r) {}
    Value(Ref<Component> r) : data(r) {}
    Value(AssetRef a) : data(std::move(a)) {}
    Value(List l) : data(std::move(l)) {}
    Value(Record r) : data(std::move(r)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
    template <class T>
    const T* As() const {
        return std::get_if<T>(&data);
    }
    // Short name of the held kind, for error messages: "number", "text", ...
    std::string KindName() const;
    // How the scenario language prints it.
    std::string ToString() const;
    const Value* Member(std::string_view name) const;
};

}  // namespace hs
