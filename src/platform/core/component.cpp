/*
 * Passes a component's enabling on to its world and its timed work to the engine's scheduler. The
 * component keeps its own routine ids and call tickets, in a record made when the first one is
 * stored; until then stopping, cancelling and asking treat it as having none.
 */
#include "platform/core/component.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace hs {

Engine& Component::engine() const { return object_->world().engine(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Stepping is refreshed even under an inactive object, while the enabled change is reported
    // only under an active one.
    if (object_ && object_->attached()) object_->world().RefreshStepping(*this);
    if (object_ && object_->attached() && object_->activeInHierarchy())
        object_->world().ComponentEnabledChanged(*this, on);
}

ComponentTimers& Component::timers() {
    if (!timers_) timers_ = std::make_unique<ComponentTimers>();
    return *timers_;
}

void Component::StartRoutine(Routine routine) {
    if (!object_->activeInHierarchy() || destroyQueued_) {
        LogLine("Sequence not started: {} is inactive", object_->Path());
        return;
    }
    uint32_t id = engine().scheduler().Start(std::move(routine), *this);
    if (id) timers().routines.push_back(id);
}

void Component::StopAllRoutines() {
    if (!timers_) return;
    // The ids are moved out first, so a change to the list during Stop() cannot upset this loop.
    auto ids = std::move(timers_->routines);
    timers_->routines.clear();
    for (uint32_t id : ids) engine().scheduler().Stop(id);
}

void Component::Schedule(const DelayedCall& call, double delaySeconds) {
    // One counter serves all components, so two delayed calls of the same function still carry
    // different tickets.
    static uint64_t tickets = 0;
    uint64_t ticket = ++tickets;
    timers().invokes.emplace_back(call, ticket);
    engine().scheduler().Call(*this, call, delaySeconds, ticket);
}

void Component::CancelInvoke() {
    if (timers_) timers_->invokes.clear();
}

void Component::Unschedule(const DelayedCall& call) {
    if (!timers_) return;
    std::erase_if(timers_->invokes, [&](auto& e) { return e.first == call; });
}

bool Component::Scheduled(const DelayedCall& call) const {
    return timers_ && std::any_of(timers_->invokes.begin(), timers_->invokes.end(),
                                  [&](auto& e) { return e.first == call; });
}

}  // namespace hs
