#include "platform/core/handle.h"

namespace hs {

// Never destroyed: tracked objects held by other statics (the ad networks)
// release their slots at exit, after a static table would already be gone.
SlotTable& SlotTable::Get() {
    static SlotTable* table = new SlotTable;
    return *table;
}

uint32_t SlotTable::Acquire() {
    if (!free_.empty()) {
        uint32_t s = free_.back();
        free_.pop_back();
        return s;
    }
    gens_.push_back(1);
    return uint32_t(gens_.size() - 1);
}

void SlotTable::Release(uint32_t slot) {
    ++gens_[slot];
    free_.push_back(slot);
}

}  // namespace hs
