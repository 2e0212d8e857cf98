/*
 * Keeps an object's links, active state and transform in step with its world. Local values are the
 * stored truth: changing one runs Moved, which marks the cached world values of the subtree stale,
 * and the next reading rebuilds them through the parents. World setters convert to local values
 * and take the same path. SetParent relinks first, then runs Moved and RefreshActive, because both
 * depend on the new parent.
 */
#include "platform/core/object.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"

namespace hs {

void Object::SetTag(std::string tag) {
    if (tag == tag_) return;
    ++world_->changes_;
    // The world files objects by tag, so this one leaves its old place before tag_ changes and is
    // filed again afterwards.
    if (attached_) world_->UnfileTag(*this);
    tag_ = std::move(tag);
    if (attached_) world_->FileTag(*this);
}

void Object::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Recomputes the active-in-hierarchy flag of this subtree; entering runs
// parent first, leaving children first.
void Object::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive && attached_;
    // Children take nothing but this flag from their parent, so when it is unchanged the walk can
    // stop here.
    if (now == activeInHierarchy_) return;
    if (now) {
        activeInHierarchy_ = true;
        world_->BecameActive(*this);
        // An index, with the size read again each time, still works if children_ grows during
        // these calls.
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(true);
    } else {
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(false);
        activeInHierarchy_ = false;
        world_->BecameInactive(*this);
    }
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == parent_) return;
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before relinking, since a stale position or rotation is worked out through parent_.
    Vec3 wp = position();
    Quat wr = rotation();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else if (attached_) {
        // Objects without a parent are listed in roots_ only while attached, so one still being
        // loaded has nothing to erase.
        world_->roots_.erase(std::find(world_->roots_.begin(), world_->roots_.end(), this));
    }
    parent_ = parent;
    ++world_->changes_;
    if (parent_) {
        parent_->children_.push_back(this);
    } else if (attached_) {
        world_->roots_.push_back(this);
    }
    // The local values now count from another parent, so the cached world values are stale even
    // when keepWorld is false.
    Moved();
    if (keepWorld) {
        SetPosition(wp);
        SetRotation(wr);
    }
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Empty parts are skipped, so "/A//B" finds the same object as "A/B", and an empty path gives this
// object. Of children sharing a name the first is taken, with no return to try the others.
Object* Object::Find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Object* next = nullptr;
        for (auto* c : cur->children_)
            if (c->name == part) {
                next = c;
                break;
            }
        cur = next;
    }
    return const_cast<Object*>(cur);
}

std::string Object::Path() const {
    return (parent_ ? parent_->Path() : std::string()) + "/" + name;
}

void Object::Moved() {
    // Below an object whose cache is already wholly stale, everything is too
    // (bypassed, everything always is, and each move is counted).
    if (placeStale_ && matrixStale_ && !cacheBypassed_) return;
    // Readers of the count look at the position again, and reading it clears
    // this flag: so a move since the last reading always changes the count.
    if (!placeStale_ || cacheBypassed_) ++moveCount_;
    placeStale_ = matrixStale_ = true;
    for (Object* child : children_) child->Moved();
}

void Object::Place() const {
    if (parent_) {
        // TransformPoint applies the parent's own scale but no scale from further up, unlike
        // PlaceMatrix. With a grandparent scaled by 2 and parent and child each at local x = 1,
        // this gives 2 + 1 = 3, while the matrix gives 2 * (1 + 1) = 4.
        position_ = parent_->TransformPoint(localPosition_);
        rotation_ = parent_->rotation() * localRotation_;
    } else {
        position_ = localPosition_;
        rotation_ = localRotation_;
    }
    // While the cache is bypassed the flag stays set, so the next reading works everything out
    // again.
    placeStale_ = cacheBypassed_;
}

void Object::PlaceMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1), localScale_);
    matrix_ = parent_ ? parent_->worldMatrix() * local : local;
    matrixStale_ = cacheBypassed_;
}

void Object::SetPosition(const Vec3& p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    // Undoes TransformPoint of the parent. With an unturned parent at x = 1 scaled by 2, a target
    // of x = 5 gives 4 / 2 = 2. An axis scaled to 0 gets 0 instead of a division by zero.
    Vec3 rel = glm::inverse(parent_->rotation()) * (p - parent_->position());
    Vec3 s = parent_->localScale_;
    SetLocalPosition(Vec3(s.x ? rel.x / s.x : 0, s.y ? rel.y / s.y : 0, s.z ? rel.z / s.z : 0));
}

void Object::SetRotation(const Quat& q) {
    SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q)
                             : glm::normalize(q));
}

Vec3 Object::eulerAngles() const { return EulerFromQuat(rotation()); }
void Object::SetEulerAngles(const Vec3& d) { SetRotation(QuatFromEuler(d)); }

Component* Object::GetComponent(const ClassInfo& cls) const {
    for (auto& c : components_)
        if (c->classInfo().IsA(&cls)) return c.get();
    return nullptr;
}

Component* Object::AddComponent(const ClassInfo& cls) {
    // Abstract classes are registered without a create function.
    if (!cls.create) return nullptr;
    auto c = cls.create();
    Component* p = c.get();
    Attach(std::move(c));
    return p;
}

void Object::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // The owner and clock are set before the world hears of the component. The reference outlives
    // the move below, because only the pointer changes hands.
    ref.object_ = this;
    ref.time_ = &world_->engine().time();
    // False when the component's real type differs from the one its class info was registered for.
    ref.exactClass_ = typeid(ref) == *ref.classInfo().type;
    components_.push_back(std::move(c));
    world_->OnComponentAdded(ref);
}

}  // namespace hs
