/*
 * Keeps suspended routines in numbered slots and wakes them, or makes delayed calls, once their
 * time and frame have come. Start fills a slot and resumes the routine, whose awaiters reach back
 * through its promise to WaitSeconds or WaitFrame and queue a wake; RunDue pops due entries and
 * resumes their routines. Stopped work is not searched for in the queues: a stale wake is told by
 * its slot's generation, a cancelled call by its missing ticket.
 */
#include "platform/core/scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"

namespace hs {

// Scaled time is summed in doubles frame by frame; a wait of exactly n frames
// must not miss its frame by a rounding error.
static constexpr double kTimeSlack = 1e-9;

// The exception ends this routine alone: once it is logged, the coroutine runs to its final
// suspension and Resume frees the slot.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogLine("Error in a timed sequence: {}", e.what());
    } catch (...) {
        LogLine("Error in a timed sequence");
    }
}

void Wait::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.scheduler->WaitSeconds(p.id, seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.scheduler->WaitFrame(p.id);
}

Scheduler::~Scheduler() {
    for (auto& s : slots_)
        if (s.handle) s.handle.destroy();
}

uint32_t Scheduler::Start(Routine routine, Component& owner) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    uint32_t id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = uint32_t(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[id];
    s.handle = h;
    s.owner = &owner;
    s.running = false;
    s.stopRequested = false;
    // The awaiters find the scheduler and their slot through the promise, so both are set before
    // the first resume.
    h.promise().scheduler = this;
    h.promise().id = id;
    ++live_;
    Resume(id);
    return slots_[id].handle ? id : 0;
}

void Scheduler::Resume(uint32_t id) {
    slots_[id].running = true;
    Routine::Handle h = slots_[id].handle;
    h.resume();
    Slot& s = slots_[id];  // the table may have grown while it ran
    s.running = false;
    if (h.done() || s.stopRequested) Free(id);
}

void Scheduler::Free(uint32_t id) {
    Slot& s = slots_[id];
    if (!s.handle) return;
    if (Component* owner = s.owner.get(); owner && owner->timers_)
        std::erase(owner->timers_->routines, id);
    Routine::Handle h = s.handle;
    s.handle = {};
    s.owner = nullptr;
    // A wake still queued for this routine carries the old number, so RunDue drops it even after
    // the slot has been given to another: a wake for generation 0 fails against 1.
    ++s.gen;
    free_.push_back(id);
    --live_;
    // Last, when the slot is already free, since destructors of the routine's locals may call back
    // into the scheduler.
    h.destroy();
}

void Scheduler::Stop(uint32_t id) {
    if (id == 0 || id >= slots_.size() || !slots_[id].handle) return;
    if (slots_[id].running) {
        // It stopped itself (deactivated its own object): finish after it suspends.
        slots_[id].stopRequested = true;
        return;
    }
    Free(id);
}

bool Scheduler::Running(uint32_t id) const { return id && id < slots_.size() && slots_[id].handle; }

void Scheduler::WaitSeconds(uint32_t id, double seconds) {
    if (slots_[id].stopRequested) return;
    // A wait of 0.5 s begun at time 2.0 in frame 100 falls due at 2.5, and not before frame 101;
    // even a wait of 0 s thus lasts until the next frame.
    wakes_.push({time_.time() + seconds, time_.frameCount() + 1, ++seq_, id, slots_[id].gen});
}

void Scheduler::WaitFrame(uint32_t id) {
    if (slots_[id].stopRequested) return;
    wakes_.push({time_.time(), time_.frameCount() + 1, ++seq_, id, slots_[id].gen});
}

void Scheduler::Call(Component& target, const DelayedCall& call, double delay, uint64_t ticket) {
    calls_.push({time_.time() + delay, time_.frameCount() + 1, ++seq_, &target, call, ticket});
}

template <class E>
bool Scheduler::Due(const E& e) const {
    return e.due <= time_.time() + kTimeSlack && e.minFrame <= time_.frameCount();
}

void Scheduler::RunDue() {
    // Entries queued during this pass are for a later frame (minFrame), so both
    // loops end.
    while (!calls_.empty() && Due(calls_.top())) {
        Pending p = calls_.top();
        calls_.pop();
        Component* c = p.target.get();
        if (!c || !c->timers_) continue;
        auto& invokes = c->timers_->invokes;
        auto it = std::find_if(invokes.begin(), invokes.end(),
                               [&](auto& e) { return e.second == p.ticket; });
        if (it == invokes.end()) continue;  // cancelled
        // Removed before the call runs, as the call may change this list and leave the iterator
        // invalid.
        invokes.erase(it);
        try {
            p.call(*c);
        } catch (const std::exception& e) {
            LogLine("Error in a delayed call of {} on {}: {}", c->classInfo().name,
                    c->object().Path(), e.what());
        }
    }
    while (!wakes_.empty() && Due(wakes_.top())) {
        Wake w = wakes_.top();
        wakes_.pop();
        if (w.id >= slots_.size() || slots_[w.id].gen != w.gen || !slots_[w.id].handle) continue;
        Resume(w.id);
    }
}

}  // namespace hs
