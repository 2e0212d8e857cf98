#pragma once
// Copies made from assets on first use (GPU textures and buffers, mixer
// chunks), kept while the scene uses them. The assets live for the run, but
// each scene draws and plays only some of them: after a scene change the
// copies that the new scene has not asked for are freed, and made again if
// it asks for them later.
#include <cstddef>
#include <map>

namespace hs {

template <class Key, class Value>
class SceneCache {
public:
    // The copy of `key`, made by `make(value)` when there is none.
    template <class Make>
    Value& Get(const Key* key, Make&& make) {
        auto [it, added] = entries_.try_emplace(key);
        it->second.used = true;
        if (added) make(it->second.value);
        return it->second.value;
    }

    // From now on, what is asked for counts as the new scene's.
    void StartScene() {
        for (auto& [key, entry] : entries_) entry.used = false;
    }
    // Frees every copy not asked for since StartScene; `keep(key, value)`
    // may still keep one (a sound that plays on). The number freed.
    template <class Keep>
    size_t ReleaseUnused(Keep&& keep) {
        size_t freed = 0;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.used || keep(it->first, it->second.value)) {
                ++it;
            } else {
                it = entries_.erase(it);
                ++freed;
            }
        }
        return freed;
    }
    size_t ReleaseUnused() {
        return ReleaseUnused([](const Key*, const Value&) { return false; });
    }

    size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        Value value{};
        bool used = true;
    };
    std::map<const Key*, Entry> entries_;
};

}  // namespace hs
