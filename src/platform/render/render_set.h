#pragma once
// The enabled, active components of one drawable class, kept by the
// components themselves (added in OnEnable, dropped in OnDisable) so the
// renderer visits them without searching the scene each frame. Entries are
// handles: a world that goes away without callbacks leaves only dead entries,
// which are skipped and dropped.
#include <algorithm>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace hs {

class World;

template <class T>
class RenderSet {
public:
    void Add(T* c) { entries_.emplace_back(c); }
    void Remove(T* c) {
        std::erase_if(entries_, [&](const Ref<T>& r) { return !r || r.get() == c; });
    }
    // Calls fn(T&) for each live entry belonging to `world`.
    template <class Fn>
    void ForEach(const World& world, Fn&& fn) {
        bool dead = false;
        for (size_t i = 0; i < entries_.size(); ++i) {
            T* c = entries_[i].get();
            if (!c) {
                dead = true;
                continue;
            }
            if (&c->object().world() == &world) fn(*c);
        }
        if (dead) std::erase_if(entries_, [](const Ref<T>& r) { return !r; });
    }

private:
    std::vector<Ref<T>> entries_;
};

}  // namespace hs
