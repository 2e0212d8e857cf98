#include "world/scene_access.h"

hs::Animator& AnimatorOf(const hs::Object& o) {
    // Throws with the object's path instead of returning null, so callers can use the reference
    // unchecked.
    if (auto* a = o.GetComponentInChildren<hs::Animator>(true)) return *a;
    throw hs::MissingReference(o.Path() + " has no Animator");
}

void SetEachActive(const std::vector<hs::Ref<hs::Object>>& objects, bool on) {
    for (auto& o : objects) o->SetActive(on);
}
