/*
 * Turns the pairs collected in a step into a sorted list without repeats, then walks it beside the
 * previous step's list to split them into ended, new and continuing pairs. Finish must run before
 * Compare, and before Begin makes the list the previous one.
 */
#include "platform/physics/pair_tracker.h"

#include <algorithm>

namespace hs {

void PairTracker::Finish() {
    std::sort(current_.begin(), current_.end(), [](auto& x, auto& y) { return x.key < y.key; });
    auto end = std::unique(current_.begin(), current_.end(),
                           [](auto& x, auto& y) { return x.key == y.key; });
    current_.erase(end, current_.end());
}

bool PairTracker::WasPaired(uint64_t key) const {
    auto it = std::lower_bound(previous_.begin(), previous_.end(), key,
                               [](const PhysicsPair& p, uint64_t k) { return p.key < k; });
    return it != previous_.end() && it->key == key;
}

void PairTracker::Compare(std::vector<PhysicsPair*>& gone, std::vector<PhysicsPair*>& added,
                          std::vector<PhysicsPair*>& kept) {
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        // With previous keys 1, 3 and current keys 3, 4, key 1 is gone, 3 is kept and 4 is added.
        if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
            gone.push_back(&previous_[i++]);
        } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
            added.push_back(&current_[j++]);
        } else {
            kept.push_back(&current_[j]);
            ++i, ++j;
        }
    }
}

}  // namespace hs
