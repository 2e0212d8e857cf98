#pragma once
// Timed sequences as C++20 coroutines. A routine belongs to a component: it
// runs at once up to its first wait, resumes on the main loop after the wait
// (counted in scaled game time), and stops when its object is deactivated or
// destroyed, but not when only its component is disabled.
//
//   hs::Routine GameManager::fading() {
//       co_await hs::Wait(2.0);
//       ...
//   }
#include <coroutine>
#include <cstdint>
#include <utility>

namespace hs {

class Scheduler;

class Routine {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        uint32_t id = 0;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

// Waits `seconds` of scaled game time. It ends on the first frame at which at
// least that much has passed, and never in the frame that began it, so a wait
// shorter than a frame ends on the next frame. At game speed 0 it never ends.
struct Wait {
    constexpr explicit Wait(double s) noexcept : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the next frame, whatever the game speed.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace hs
