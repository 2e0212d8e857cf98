/*
 * Keeps the list of class-wide values and searches it by class and name. The list is made on first
 * use, so statics in other files can add to it in any order.
 */
#include "platform/core/class_wide.h"

#include <cassert>

namespace hs {

std::vector<ClassWideValue>& ClassWideValues::All() {
    static std::vector<ClassWideValue> values;  // filled while statics are made, read after
    return values;
}

// The pointer lasts until the next Add, which may move the list.
const ClassWideValue* ClassWideValues::Find(std::string_view cls, std::string_view name) {
    for (const ClassWideValue& v : All())
        if (v.cls == cls && v.name == name) return &v;
    return nullptr;
}

bool ClassWideValues::HasClass(std::string_view cls) {
    for (const ClassWideValue& v : All())
        if (v.cls == cls) return true;
    return false;
}

bool ClassWideValues::Add(ClassWideValue value) {
    assert(!Find(value.cls, value.name) && "a class-wide value is listed once");
    All().push_back(std::move(value));
    return true;
}

}  // namespace hs
