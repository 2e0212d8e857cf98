/*
 * Picks each conversion at compile time from the field's type. RecordBuilder wraps every described
 * member in a FieldInfo whose get and set closures call that member's own Codec, so arrays and
 * records nested in one another convert by recursion. Compound conversions fill a local first and
 * assign it only once all parts have converted. Errors gather a path on their way out, as in
 * "points: [2]: expected a number".
 */
#pragma once
// Conversions between field types and Value. Each supported field type has a
// Codec with Name() (for messages), To() and From(); From() returns an empty
// string on success and the reason otherwise, leaving the field untouched.
// Supported: bool, int32_t, float, double, std::string, Vec3, Ref<Object>,
// Ref<T> for components, const T* for assets, std::vector<T>, and records
// (plain structs that declare  static void Describe(RecordBuilder<T>&)).
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/object.h"
#include "platform/core/value.h"

namespace hs {

struct FieldInfo {
    std::string name;
    std::string (*type)();  // a function: a class may hold references to its own kind
    // The closures take untyped pointers and cast them without a check, so the address passed must
    // be that of the class whose member was registered.
    std::function<Value(const void*)> get;
    std::function<std::string(void*, const Value&)> set;
    size_t entries = 0;  // a list of exactly this many (one for each level, say); 0: any number
};

// Declared but not defined, so a field type without a specialisation fails to compile. The second
// parameter is for enable_if, which lets one specialisation serve a family of types.
template <class T, class = void>
struct Codec;

const std::string& ClassNameOf(const Component& c);

inline std::string Expected(const char* what, const Value& v) {
    return std::string("expected ") + what + ", got " + v.KindName();
}

template <>
struct Codec<bool> {
    static std::string Name() { return "flag"; }
    static Value To(bool b) { return Value(b); }
    static std::string From(const Value& v, bool& out) {
        if (auto* b = v.As<bool>()) return out = *b, "";
        // A number counts only when it is exactly 0 or 1; 2 or 0.5 falls through to the error. The
        // comma assigns first, then returns the empty string that means success.
        if (auto* d = v.As<double>(); d && (*d == 0 || *d == 1)) return out = *d != 0, "";
        return Expected("a flag", v);
    }
};

template <>
struct Codec<int32_t> {
    static std::string Name() { return "integer"; }
    static Value To(int32_t i) { return Value(double(i)); }
    static std::string From(const Value& v, int32_t& out) {
        auto* d = v.As<double>();
        if (!d) return Expected("an integer", v);
        // The range is tested before the cast because converting a double outside int32_t is
        // undefined. 3.5 fails the floor test and 2147483648 the upper bound; NaN differs from its
        // own floor and infinity passes a bound, so both are refused.
        if (*d != std::floor(*d) || *d < -2147483648.0 || *d > 2147483647.0)
            return "expected an integer, got " + v.ToString();
        out = int32_t(*d);
        return "";
    }
};

template <class F>
struct Codec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static std::string Name() { return "number"; }
    static Value To(F f) { return Value(double(f)); }
    static std::string From(const Value& v, F& out) {
        auto* d = v.As<double>();
        if (!d) return Expected("a number", v);
        out = F(*d);
        return "";
    }
};

template <>
struct Codec<std::string> {
    static std::string Name() { return "text"; }
    static Value To(const std::string& s) { return Value(s); }
    static std::string From(const Value& v, std::string& out) {
        auto* s = v.As<std::string>();
        if (!s) return Expected("a text", v);
        out = *s;
        return "";
    }
};

template <>
struct Codec<Vec3> {
    static std::string Name() { return "vector"; }
    static Value To(const Vec3& x) { return Value(x); }
    static std::string From(const Value& v, Vec3& out) {
        if (auto* x = v.As<Vec3>()) return out = *x, "";
        // A list of exactly three numbers also stands for a vector. It is read into r, so a bad
        // third entry cannot leave out half changed.
        if (auto* l = v.As<Value::List>(); l && l->size() == 3) {
            Vec3 r;
            for (int i = 0; i < 3; ++i) {
                auto* d = (*l)[i].As<double>();
                if (!d) return Expected("a vector of three numbers", v);
                r[i] = float(*d);
            }
            out = r;
            return "";
        }
        return Expected("a vector of three numbers", v);
    }
};

template <>
struct Codec<Ref<Object>> {
    static std::string Name() { return "object"; }
    static Value To(const Ref<Object>& r) { return Value(r); }
    static std::string From(const Value& v, Ref<Object>& out) {
        if (v.IsNull()) return out = nullptr, "";
        if (auto* o = v.As<Ref<Object>>()) return out = *o, "";
        // A component stands for the object it sits on. If that component is gone, the result is
        // an empty reference and still a success.
        if (auto* c = v.As<Ref<Component>>()) {
            Component* comp = c->get();
            out = comp ? &comp->object() : nullptr;
            return "";
        }
        return Expected("an object reference", v);
    }
};

template <class T>
struct Codec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string Name() { return T::StaticClass().name; }
    static Value To(const Ref<T>& r) { return Value(Ref<Component>(r.get())); }
    static std::string From(const Value& v, Ref<T>& out) {
        if (v.IsNull()) return out = nullptr, "";
        Component* found = nullptr;
        if (auto* c = v.As<Ref<Component>>()) {
            found = c->get();
            // This check is what makes the static_cast at the end valid. In either branch a
            // reference whose target is gone leaves found null, which clears out without an error.
            if (found && !dynamic_cast<T*>(found))
                return "expected a " + Name() + ", got a " + ClassNameOf(*found);
        } else if (auto* o = v.As<Ref<Object>>()) {
            Object* obj = o->get();
            found = obj ? obj->template GetComponent<T>() : nullptr;
            if (obj && !found) return "object " + obj->Path() + " has no " + Name();
        } else {
            return Expected(("a reference to a " + Name()).c_str(), v);
        }
        out = static_cast<T*>(found);
        return "";
    }
};

template <class T>
struct Codec<const T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static std::string Name() { return std::string(T::kKind) + " asset"; }
    // Just the kind and path are written; From() asks the cache for the asset again by that path.
    static Value To(const T* a) { return a ? Value(AssetRef{T::kKind, a->path}) : Value(); }
    static std::string From(const Value& v, const T*& out) {
        if (v.IsNull()) return out = nullptr, "";
        auto* a = v.As<AssetRef>();
        if (!a) return Expected("an asset", v);
        std::string err;
        const T* loaded = AssetCache::Get().Load<T>(a->path, err);
        if (!loaded) return err;
        out = loaded;
        return "";
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static std::string Name() { return "array of " + Codec<T>::Name(); }
    static Value To(const std::vector<T>& xs) {
        Value::List l;
        l.reserve(xs.size());
        for (auto& x : xs) l.push_back(Codec<T>::To(x));
        return Value(std::move(l));
    }
    static std::string From(const Value& v, std::vector<T>& out) {
        auto* l = v.As<Value::List>();
        if (!l) return Expected("an array", v);
        // The list is replaced as a whole, not merged: elements start value-initialised, so a
        // record in it begins from its defaults and not from the element formerly at that index.
        std::vector<T> r(l->size());
        for (size_t i = 0; i < l->size(); ++i)
            if (auto err = Codec<T>::From((*l)[i], r[i]); !err.empty())
                return "[" + std::to_string(i) + "]: " + err;
        out = std::move(r);
        return "";
    }
};

// Records: plain nested data. Describe() lists their fields.
template <class T>
class RecordBuilder {
public:
    explicit RecordBuilder(std::vector<FieldInfo>& fields) : fields_(fields) {}
    // F is deduced from the member pointer and selects the Codec; returning the builder lets
    // Describe() chain its calls.
    template <class F>
    RecordBuilder& field(std::string name, F T::*member) {
        fields_.push_back(FieldInfo{
            std::move(name), &Codec<F>::Name,
            [member](const void* o) { return Codec<F>::To(static_cast<const T*>(o)->*member); },
            [member](void* o, const Value& v) {
                return Codec<F>::From(v, static_cast<T*>(o)->*member);
            }});
        return *this;
    }

private:
    std::vector<FieldInfo>& fields_;
};

template <class T>
concept Record = requires(RecordBuilder<T>& b) {
    T::Describe(b);
};

template <Record T>
struct Codec<T> {
    static const std::vector<FieldInfo>& Fields() {
        // Describe() runs once, on first use; later calls share the finished list, whose order is
        // also the order in which To() writes the fields.
        static const std::vector<FieldInfo> fields = [] {
            std::vector<FieldInfo> f;
            RecordBuilder<T> b(f);
            T::Describe(b);
            return f;
        }();
        return fields;
    }
    static std::string Name() { return "record"; }
    static Value To(const T& t) {
        Value::Record r;
        for (auto& f : Fields()) r.emplace_back(f.name, f.get(&t));
        return Value(std::move(r));
    }
    static std::string From(const Value& v, T& out) {
        auto* r = v.As<Value::Record>();
        if (!r) return Expected("a record", v);
        // Starting from a copy of the current record makes the input a patch: {a: 1, b: 2} given
        // {b: 5} becomes {a: 1, b: 5}. A name given twice is applied in order, so the last value
        // stands.
        T t = out;
        for (auto& [name, val] : *r) {
            const FieldInfo* field = nullptr;
            for (auto& f : Fields())
                if (f.name == name) field = &f;
            if (!field) return "unknown field \"" + name + "\"";
            if (auto err = field->set(&t, val); !err.empty()) return name + ": " + err;
        }
        out = std::move(t);
        return "";
    }
};

}  // namespace hs
