#pragma once
// Scene objects: a name, a tag, an active flag, a place in the hierarchy, a
// transform and components. Objects live in the World, which owns them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace hs {

class World;

class Object : public Tracked {
public:
    std::string name;

    const std::string& tag() const { return tag_; }
    // The world keeps the objects of each tag, so tags change only through here.
    void SetTag(std::string tag);

    World& world() const { return *world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Keeps the world position and rotation unless told otherwise.
    void SetParent(Object* parent, bool keepWorld = true);
    Object* Child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // A descendant by a "/"-separated path of names, or nullptr.
    Object* Find(std::string_view path) const;
    // "/Root/Child/Grandchild"
    std::string Path() const;

    // Transform. Local values are relative to the parent. World values are
    // cached and worked out again only after this object or one above it moved.
    const Vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p) {
        localPosition_ = p;
        Moved();
    }
    const Quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q) {
        localRotation_ = q;
        Moved();
    }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) {
        localScale_ = s;
        Moved();
    }
    Vec3 position() const {
        if (placeStale_) Place();
        return position_;
    }
    void SetPosition(const Vec3& p);
    Quat rotation() const {
        if (placeStale_) Place();
        return rotation_;
    }
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    Vec3 forward() const { return Forward(rotation()); }
    Vec3 right() const { return Right(rotation()); }
    Vec3 up() const { return Up(rotation()); }
    // Only this object's own scale applies to the point, not its parents'.
    Vec3 TransformPoint(const Vec3& local) const {
        return position() + rotation() * (localScale_ * local);
    }
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    // Position, rotation and scale through the whole hierarchy, as drawn.
    const glm::mat4& worldMatrix() const {
        if (matrixStale_) PlaceMatrix();
        return matrix_;
    }
    // Changes whenever the world transform may have changed: a reader that
    // kept the count it last saw knows whether to look again.
    uint32_t moveCount() const { return moveCount_; }
    // For measuring what the cache saves: bypassed, every reading works the
    // world transform out again through all the parents. Set through
    // World::BypassTransformCache, which marks every object for it.
    static bool transformCacheBypassed() { return cacheBypassed_; }

    // Components.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    Component* GetComponent(const ClassInfo& cls) const;
    template <class T>
    T* AddComponent() {
        auto* t = new T();
        Attach(std::unique_ptr<Component>(t));
        return t;
    }
    Component* AddComponent(const ClassInfo& cls);
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Kept across scene changes (only on root objects).
    bool persistent = false;
    bool destroyQueued() const { return destroyQueued_; }
    bool attached() const { return attached_; }

private:
    friend class World;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    // Marks the world transform of this subtree for working out again.
    void Moved();
    void Place() const;
    void PlaceMatrix() const;

    World* world_ = nullptr;
    std::string tag_ = "Untagged";
    uint32_t tagBucket_ = UINT32_MAX;  // in the world's objects by tag, while attached
    uint32_t tagIndex_ = UINT32_MAX;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool attached_ = false;  // part of the running scene (not still being loaded)
    bool destroyQueued_ = false;

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    // The cache. A stale flag set on an object is set on everything below it
    // too, since working out a child works out its parents first.
    mutable Vec3 position_{0, 0, 0};
    mutable Quat rotation_{1, 0, 0, 0};
    mutable glm::mat4 matrix_{1};
    mutable bool placeStale_ = true;
    mutable bool matrixStale_ = true;
    uint32_t moveCount_ = 0;
    static inline bool cacheBypassed_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace hs
