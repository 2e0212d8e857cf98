/*
 * Runs a state machine over the AnimationSet in `controller`: SetBool stores flags, Play switches
 * state, and LateUpdate advances the state's time, applies root motion and takes at most one
 * transition. These calls run Ready first, which resets flags, state and time when `controller`
 * has changed. The const name and flag queries cannot do that and answer empty or false until it
 * has run. Flag ids are positions in the controller's list, so they must be looked up again after
 * a change.
 */
#include "platform/anim/animator.h"

#include "platform/physics/character_controller.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"

namespace hs {

HS_REGISTER(Animator, Component) {
    c.field("controller", &Animator::controller);
    c.field("speed", &Animator::speed);
    c.field("applyRootMotion", &Animator::applyRootMotion);
    c.field("anim", &Animator::anim);
    c.op("Play", &Animator::Play);
}

static const std::string kNone;

bool Animator::Ready() {
    if (controller == ready_) return state_ >= 0;
    ready_ = controller;
    flags_.assign(controller ? controller->flags.size() : 0, 0);
    state_ = controller ? controller->defaultState : -1;
    time_ = 0;
    if (controller && state_ < 0)
        LogLine("Animator on {}: {} declares no states", object().Path(), controller->path);
    return state_ >= 0;
}

// Keeps a key such as "flag walk" for each name reported, so a caller that asks every frame logs
// it once.
void Animator::Report(std::string_view what, std::string_view name) {
    std::string key = std::string(what) + " " + std::string(name);
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
    reported_.push_back(key);
    LogLine("Animator on {}: no {} \"{}\"{}", object().Path(), what, name,
            controller ? " in " + controller->path : std::string(" (no controller)"));
}

int Animator::FlagId(std::string_view flag) {
    Ready();
    int id = controller ? controller->FindFlag(flag) : -1;
    if (id < 0) Report("flag", flag);
    return id;
}

void Animator::SetBool(int flagId, bool value) {
    Ready();
    // The -1 of an unknown flag is ignored here, so callers can pass on what FlagId returned.
    if (flagId >= 0 && size_t(flagId) < flags_.size()) flags_[flagId] = value;
}

bool Animator::GetBool(int flagId) const {
    return controller == ready_ && flagId >= 0 && size_t(flagId) < flags_.size() && flags_[flagId];
}

void Animator::Play(const std::string& state) {
    int s = Ready() ? controller->FindState(state) : -1;
    if (s < 0) {
        LogLine("Animator on {}: no state \"{}\" to play", object().Path(), state);
        return;
    }
    state_ = s;
    time_ = 0;
}

const std::string& Animator::stateName() const {
    return controller == ready_ && state_ >= 0 ? controller->states[state_].name : kNone;
}

const std::string& Animator::clipName() const {
    return controller == ready_ && state_ >= 0
               ? controller->clips[controller->states[state_].clip].name
               : kNone;
}

bool Animator::Holds(const AnimTransition& t) const {
    // time_ is not wrapped when a clip loops, so an exitTime of 2.5 is reached halfway through the
    // third pass.
    if (t.exitTime >= 0 && time_ < t.exitTime) return false;
    for (const AnimCondition& c : t.when)
        if (bool(flags_[c.flag]) != c.value) return false;
    return true;
}

void Animator::LateUpdate() {
    if (!Ready()) return;
    const AnimStateInfo& s = controller->states[state_];
    const AnimClipInfo& clip = controller->clips[s.clip];
    float dt = time().deltaTime();
    // Counted in clip lengths: a 0.02 s frame at speed 1, state speed 1.5 and a 2 s clip adds
    // 0.015.
    time_ += dt * speed * s.speed / clip.length;
    // Comes before the transitions, so this frame's step belongs to the state whose time has just
    // advanced.
    if (applyRootMotion && motionTakers_ <= 0 && clip.rootSpeed != 0 && dt > 0) {
        Vec3 step = object().forward() * (clip.rootSpeed * speed * s.speed * dt);
        if (auto* mover = GetComponent<CharacterController>())
            mover->Move(step);
        else
            object().SetPosition(object().position() + step);
    }
    for (int t : s.transitions) {
        const AnimTransition& tr = controller->transitions[t];
        if (!Holds(tr)) continue;
        // A transition to the current state leaves time_ alone, yet the return below still ends
        // the search, so later transitions are not tried.
        if (tr.to != state_) {
            state_ = tr.to;
            time_ = 0;
        }
        return;
    }
}

Value Animator::StateRecord() const {
    Value::Record r;
    if (controller == ready_ && controller)
        for (size_t i = 0; i < flags_.size(); ++i)
            r.emplace_back(controller->flags[i], bool(flags_[i]));
    r.emplace_back("state", stateName());
    r.emplace_back("speed", speed);
    r.emplace_back("normalizedTime", time_);
    return Value(std::move(r));
}

}  // namespace hs
