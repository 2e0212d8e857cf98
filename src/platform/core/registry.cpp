/*
 * Holds the registered classes and answers lookups by name, by ancestry and in update order. A
 * class's index is its position in classes_, and the cached lists are built on first request after
 * a class is added.
 */
#include "platform/core/registry.h"

#include <algorithm>
#include <numeric>

namespace hs {

const FieldInfo* ClassInfo::FindField(std::string_view n) const {
    // Starts at the class itself, so a field declared again in a derived class hides the base's.
    for (const ClassInfo* c = this; c; c = c->base)
        for (auto& f : c->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* ClassInfo::FindOp(std::string_view n) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (auto& o : c->ops)
            if (o.name == n) return &o;
    return nullptr;
}

bool ClassInfo::IsA(const ClassInfo* other) const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == other) return true;
    return false;
}

const std::string& ClassNameOf(const Component& c) { return c.classInfo().name; }

Registry& Registry::Get() {
    // Built on first use, so classes registering during static initialisation find it ready
    // whatever the link order.
    static Registry r;
    return r;
}

const ClassInfo* Registry::Find(std::string_view name) const {
    for (auto* c : classes_)
        if (c->name == name) return c;
    return nullptr;
}

uint32_t Registry::Add(const ClassInfo* info) {
    classes_.push_back(info);
    kinds_.clear();
    return uint32_t(classes_.size() - 1);
}

const std::vector<uint32_t>& Registry::KindsOf(const ClassInfo& cls) const {
    if (kinds_.size() != classes_.size()) {
        kinds_.assign(classes_.size(), {});
        // Each class is entered under itself and all its bases: if B derives from A, B's index
        // goes into both lists. Walking in update order leaves every list in that order.
        for (uint32_t i : UpdateOrder())
            for (const ClassInfo* c = classes_[i]; c; c = c->base) kinds_[c->index].push_back(i);
    }
    return kinds_[cls.index];
}

const std::vector<uint32_t>& Registry::UpdateOrder() const {
    if (updateOrder_.size() != classes_.size()) {
        updateOrder_.resize(classes_.size());
        std::iota(updateOrder_.begin(), updateOrder_.end(), 0u);
        // Classes 0, 1 and 2 from b.cpp, a.cpp and b.cpp come out as 1, 0, 2; a plain sort could
        // swap 0 and 2.
        std::stable_sort(updateOrder_.begin(), updateOrder_.end(), [&](uint32_t a, uint32_t b) {
            return std::string_view(classes_[a]->file) < std::string_view(classes_[b]->file);
        });
    }
    return updateOrder_;
}

}  // namespace hs
