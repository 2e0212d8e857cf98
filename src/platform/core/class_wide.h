#pragma once
// Class-wide values: a class's static fields, which belong to no component
// and outlive scene changes. Each is listed once by its class's name and its
// own, with a reader and a writer, so that scripts reach it by
// `ClassName.field` whether or not a component of the class is live.
//
//   // in the class's .cpp, beside HS_REGISTER:
//   HS_CLASS_WIDE(InAppPurchase, ID);
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/codec.h"
#include "platform/core/value.h"

namespace hs {

struct ClassWideValue {
    std::string cls;
    std::string name;
    std::function<Value()> get;
    // Returns the reason when the value does not convert, leaving the field as it was.
    std::function<std::string(const Value&)> set;
};

class ClassWideValues {
public:
    static const ClassWideValue* Find(std::string_view cls, std::string_view name);
    // Whether the class has any class-wide value (it need not be a component class).
    static bool HasClass(std::string_view cls);
    static bool Add(ClassWideValue value);

private:
    static std::vector<ClassWideValue>& All();
};

template <class F>
bool AddClassWide(const char* cls, const char* name, F* field) {
    return ClassWideValues::Add({cls, name, [field] { return Codec<F>::To(*field); },
                                 [field](const Value& v) { return Codec<F>::From(v, *field); }});
}

}  // namespace hs

#define HS_CLASS_WIDE(T, field)                                      \
    [[maybe_unused]] static const bool hs_class_wide_##T##_##field = \
        ::hs::AddClassWide(#T, #field, &T::field)
