#pragma once
// Reaching the components that triggers and scripted steps expect on the
// bodies and objects they touch (Require, AnimatorOf). The scene must provide
// them; a missing one throws MissingReference, which the engine logs, costing
// only that handler.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/require.h"

namespace hs {

// A character's or door leaf's animation controller: on the object itself or,
// as on most models, on its first descendant that has one. Inactive ones
// count: a character waiting hidden (or the father in the car) still takes
// flags and states.
Animator& AnimatorOf(const Object& o);

void SetEachActive(const std::vector<Ref<Object>>& objects, bool on);

// A flag of an animation controller, resolved once so that per-step code
// sets it without looking its name up. Setting an unresolved one throws
// MissingReference.
class AnimatorFlag {
public:
    AnimatorFlag() = default;
    AnimatorFlag(Animator& animator, std::string_view name)
        : animator_(&animator), id_(animator.FlagId(name)) {}
    void Set(bool on) const { animator_->SetBool(id_, on); }

private:
    Ref<Animator> animator_;
    int id_ = -1;
};

}  // namespace hs
