#pragma once
// Generational handles. Every engine object and component owns a slot in one
// table; destroying it bumps the slot's generation, so a kept handle notices
// that its target is gone instead of following a dangling pointer.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace hs {

class SlotTable {
public:
    static SlotTable& Get();
    uint32_t Acquire();
    void Release(uint32_t slot);
    bool Alive(uint32_t slot, uint32_t gen) const {
        return slot < gens_.size() && gens_[slot] == gen;
    }
    uint32_t Generation(uint32_t slot) const { return gens_[slot]; }

private:
    std::vector<uint32_t> gens_;
    std::vector<uint32_t> free_;
};

// Base of everything a handle can point at.
class Tracked {
public:
    Tracked() : slot_(SlotTable::Get().Acquire()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { SlotTable::Get().Release(slot_); }
    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return SlotTable::Get().Generation(slot_); }

private:
    uint32_t slot_;
};

// Thrown when game code follows a reference that is empty or whose target is
// gone. The engine catches it around every callback, logs it and goes on, so a
// missing scene reference costs the rest of that one handler, not the game.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.ptr_), slot_(o.slot_), gen_(o.gen_) {}

    void Reset(T* p) {
        ptr_ = p;
        if (p) {
            slot_ = p->slot();
            gen_ = p->generation();
        }
    }
    T* get() const { return ptr_ && SlotTable::Get().Alive(slot_, gen_) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    template <class U>
    friend class Ref;
    T& Deref() const {
        T* p = get();
        if (!p) throw MissingReference("reference to nothing followed");
        return *p;
    }
    T* ptr_ = nullptr;
    uint32_t slot_ = 0, gen_ = 0;
};

}  // namespace hs
