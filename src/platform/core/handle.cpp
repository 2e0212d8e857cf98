#include "platform/core/handle.h"

namespace hs {

SlotTable& SlotTable::Get() {
    static SlotTable table;
    return table;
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
