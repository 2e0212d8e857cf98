#pragma once
// The time-ordered queues behind timed sequences and delayed calls. A frame in
// which nothing is due costs one comparison, whatever the number of waiters.
#include <coroutine>
#include <cstdint>
#include <queue>
#include <vector>

#include "platform/core/delayed_call.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace hs {

class Component;
class Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();

    // Runs the routine at once up to its first wait. Returns its id (0 when it
    // already finished).
    uint32_t Start(Routine routine, Component& owner);
    void Stop(uint32_t id);
    bool Running(uint32_t id) const;

    // `call` on `target` after `delay` seconds of scaled time.
    void Call(Component& target, const DelayedCall& call, double delay, uint64_t ticket);

    // Step 5 of the frame: due delayed calls, then routines whose waits ended.
    void RunDue();

    size_t RoutineCount() const { return live_; }

    // Used by the awaiters.
    void WaitSeconds(uint32_t id, double seconds);
    void WaitFrame(uint32_t id);

private:
    struct Slot {
        Routine::Handle handle;
        Ref<Component> owner;
        uint32_t gen = 0;
        bool running = false;
        bool stopRequested = false;
    };
    struct Wake {
        double due;
        uint64_t minFrame;
        uint64_t seq;
        uint32_t id;
        uint32_t gen;
        bool operator>(const Wake& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct Pending {
        double due;
        uint64_t minFrame;
        uint64_t seq;
        Ref<Component> target;
        DelayedCall call;
        uint64_t ticket;
        bool operator>(const Pending& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    template <class E>
    bool Due(const E& e) const;
    void Resume(uint32_t id);
    void Free(uint32_t id);

    const Time& time_;
    std::vector<Slot> slots_{1};  // slot 0 is never used: id 0 means none
    std::vector<uint32_t> free_;
    std::priority_queue<Wake, std::vector<Wake>, std::greater<>> wakes_;
    std::priority_queue<Pending, std::vector<Pending>, std::greater<>> calls_;
    uint64_t seq_ = 0;
    size_t live_ = 0;
};

}  // namespace hs
