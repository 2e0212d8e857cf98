/*
 * Turns dynamically typed values into text and looks up record members by name. Each kind has its
 * own printing overload, and lists and records call ToString again for their members, so nested
 * values print in full.
 */
#include "platform/core/value.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace hs {

std::string Value::KindName() const {
    // The numbers follow the order of the alternatives in Value::Data; a kind inserted there
    // shifts those after it and must be matched here.
    switch (data.index()) {
        case 0:
            return "nothing";
        case 1:
            return "flag";
        case 2:
            return "number";
        case 3:
            return "text";
        case 4:
            return "vector";
        case 5:
            return "object";
        case 6:
            return "component";
        case 7:
            return "asset";
        case 8:
            return "array";
        default:
            return "record";
    }
}

static std::string Number(double d) {
    // Whole numbers below 1e15 in size print without an exponent, and the bound keeps the cast
    // within int64_t. 1234567 stays 1234567, while 1234567.5 takes the second path, whose six
    // significant digits give 1.23457e+06.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return fmt::format("{}", int64_t(d));
    return fmt::format("{:g}", d);
}

std::string Value::ToString() const {
    struct Print {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(double d) const { return Number(d); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const Vec3& v) const {
            return Number(v.x) + " " + Number(v.y) + " " + Number(v.z);
        }
        std::string operator()(const Ref<Object>& r) const {
            Object* o = r.get();
            return o ? o->Path() : "null";
        }
        std::string operator()(const Ref<Component>& r) const {
            Component* c = r.get();
            return c ? c->object().Path() + ":" + c->classInfo().name : "null";
        }
        std::string operator()(const AssetRef& a) const { return a.path; }
        std::string operator()(const List& l) const {
            std::string s = "[";
            for (size_t i = 0; i < l.size(); ++i) s += (i ? ", " : "") + l[i].ToString();
            return s + "]";
        }
        std::string operator()(const Record& r) const {
            std::string s = "{";
            for (size_t i = 0; i < r.size(); ++i)
                s += (i ? ", " : "") + r[i].first + ": " + r[i].second.ToString();
            return s + "}";
        }
    };
    return std::visit(Print{}, data);
}

const Value* Value::Member(std::string_view name) const {
    // A value that is no record has no members. With a repeated name the first entry wins, and the
    // pointer is good only while this record is unchanged.
    if (auto* r = As<Record>())
        for (auto& [k, v] : *r)
            if (k == name) return &v;
    return nullptr;
}

}  // namespace hs
