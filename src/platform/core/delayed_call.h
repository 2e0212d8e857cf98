#pragma once
// A delayed call of one member function of a component's class, checked by
// the compiler where it is written (`Invoke(&Door::Close, 2)`) rather than
// looked up by name when it falls due. Two are equal when they call the same
// function.
#include <array>
#include <cstring>
#include <type_traits>

namespace hs {

class Component;

class DelayedCall {
public:
    template <class C>
    explicit DelayedCall(void (C::*fn)()) : run_(&Run<C>) {
        static_assert(sizeof fn <= sizeof(Bytes), "a member function pointer this large");
        std::memcpy(fn_.data(), &fn, sizeof fn);
    }

    // Calls it on `target`, which must be a C (std::bad_cast otherwise).
    void operator()(Component& target) const { run_(target, fn_); }
    bool operator==(const DelayedCall&) const = default;

private:
    using Bytes = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class C>
    static void Run(Component& target, const Bytes& bytes) {
        static_assert(std::is_base_of_v<Component, C>, "delayed calls are of component classes");
        void (C::*fn)();
        std::memcpy(&fn, bytes.data(), sizeof fn);
        (dynamic_cast<C&>(target).*fn)();
    }

    void (*run_)(Component&, const Bytes&);
    Bytes fn_{};  // the member function pointer's own bytes
};

}  // namespace hs
