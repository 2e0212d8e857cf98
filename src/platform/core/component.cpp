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

bool Component::StartRoutine(std::string_view name) {
    const OpInfo* op = classInfo().FindOp(name);
    if (!op || !op->routine) {
        LogLine("{} has no sequence \"{}\"", classInfo().name, name);
        return false;
    }
    op->invoke(*this, nullptr);
    return true;
}

void Component::StopAllRoutines() {
    if (!timers_) return;
    auto ids = std::move(timers_->routines);
    timers_->routines.clear();
    for (uint32_t id : ids) engine().scheduler().Stop(id);
}

void Component::Invoke(std::string_view name, double delaySeconds) {
    const OpInfo* op = classInfo().FindOp(name);
    if (!op) {
        LogLine("{} has no operation \"{}\" to call later", classInfo().name, name);
        return;
    }
    static uint64_t tickets = 0;
    uint64_t ticket = ++tickets;
    timers().invokes.emplace_back(op, ticket);
    engine().scheduler().Call(*this, *op, delaySeconds, ticket);
}

void Component::CancelInvoke() {
    if (timers_) timers_->invokes.clear();
}

void Component::CancelInvoke(std::string_view name) {
    if (!timers_) return;
    std::erase_if(timers_->invokes,
                  [&](auto& e) { return static_cast<const OpInfo*>(e.first)->name == name; });
}

bool Component::IsInvoking(std::string_view name) const {
    return timers_ && std::any_of(timers_->invokes.begin(), timers_->invokes.end(), [&](auto& e) {
               return static_cast<const OpInfo*>(e.first)->name == name;
           });
}

}  // namespace hs
