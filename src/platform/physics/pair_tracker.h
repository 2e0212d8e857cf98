#pragma once
// The trigger or contact pairs of one physics step, compared with those of
// the step before. Both lists are sorted by key, so the comparison is one
// merge and events come in the same order on every run.
#include <cstdint>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/physics/physics_member.h"

namespace hs {

struct PhysicsPair {
    uint64_t key = 0;  // (id of a << 32) | id of b
    Ref<Object> a, b;
    // The members as they were when the pair was found: followed only while
    // dispatching the step that found it, when no component can have gone.
    PhysicsMember* ma = nullptr;
    PhysicsMember* mb = nullptr;
};

inline uint64_t PairKey(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }

class PairTracker {
public:
    // Starts a step: the last step's pairs become the previous ones.
    std::vector<PhysicsPair>& Begin() {
        previous_.swap(current_);
        current_.clear();
        return current_;
    }
    // Sorts the pairs found in this step and drops repeats (a body's
    // compound shape may touch another body through several children).
    void Finish();
    bool WasPaired(uint64_t key) const;

    // Pairs gone since the last step, new in this one, and in both.
    void Compare(std::vector<PhysicsPair*>& gone, std::vector<PhysicsPair*>& added,
                 std::vector<PhysicsPair*>& kept);

    size_t size() const { return current_.size(); }

private:
    std::vector<PhysicsPair> previous_, current_;
};

}  // namespace hs
