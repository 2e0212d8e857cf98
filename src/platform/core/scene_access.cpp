/*
 * Finds animation controllers for callers, throwing with the object's path when none exists, and
 * switches listed objects in order.
 */
#include "platform/core/scene_access.h"

namespace hs {

Animator& AnimatorOf(const Object& o) {
    if (auto* a = o.GetComponentInChildren<Animator>(true)) return *a;
    throw MissingReference(o.Path() + " has no Animator");
}

void SetEachActive(const std::vector<Ref<Object>>& objects, bool on) {
    for (auto& o : objects) o->SetActive(on);
}

}  // namespace hs
