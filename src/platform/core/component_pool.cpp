#include "platform/core/component_pool.h"

#include <new>

namespace hs {

namespace {

constexpr std::size_t kGrain = 16;      // slot sizes are multiples: new's own alignment
constexpr std::size_t kLargest = 1024;  // larger components come from the heap
constexpr std::size_t kBlockBytes = 1 << 16;
constexpr std::align_val_t kBlockAlign{64};  // a slot of 64 bytes is one cache line

struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* free = nullptr;  // slots given back, reused first
    char* cursor = nullptr;    // the rest of the newest block
    char* end = nullptr;
};

SizeClass& SizeClassOf(std::size_t slot) {
    // Never freed: components are destroyed as late as the statics that own them.
    static auto* classes = new SizeClass[kLargest / kGrain];
    return classes[slot / kGrain - 1];
}

// Address sanitizer builds keep every component on the heap, where it
// catches a use after destruction.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

}  // namespace

void* AllocateComponent(std::size_t size) {
    if (!kPooled || size > kLargest) return ::operator new(size);
    const std::size_t slot = (size + kGrain - 1) / kGrain * kGrain;
    SizeClass& c = SizeClassOf(slot);
    if (FreeSlot* f = c.free) {
        c.free = f->next;
        return f;
    }
    if (std::size_t(c.end - c.cursor) < slot) {
        c.cursor = static_cast<char*>(::operator new(kBlockBytes, kBlockAlign));
        c.end = c.cursor + kBlockBytes;
    }
    void* p = c.cursor;
    c.cursor += slot;
    return p;
}

void FreeComponent(void* p, std::size_t size) {
    if (!kPooled || size > kLargest) {
        ::operator delete(p);
        return;
    }
    SizeClass& c = SizeClassOf((size + kGrain - 1) / kGrain * kGrain);
    c.free = new (p) FreeSlot{c.free};
}

}  // namespace hs
