#pragma once
// The objects of the running scene (and those kept across scene changes), and
// the per-class step lists through which the frame visits their components.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace hs {

class Engine;

class World {
public:
    explicit World(Engine& engine) : engine_(engine) {}
    ~World();
    Engine& engine() const { return engine_; }

    // A new active object, part of the scene at once (under `parent` if given).
    Object* CreateObject(std::string name, Object* parent = nullptr);
    // An object that is not yet part of the scene: no lifecycle step runs on it
    // or its components until its root is attached. The scene loader builds
    // whole trees this way so that a refused file leaves nothing behind.
    Object* CreateDetached(std::string name, Object* parent = nullptr);
    // Makes a detached tree part of the scene, as a root or under `parent`.
    void AttachRoot(Object* root, Object* parent = nullptr);
    void DiscardDetached(Object* root);
    // Makes a detached root a child of another detached object.
    void AdoptDetached(Object* root, Object* parent);

    // Marks for removal at the end of the frame; the caller goes on.
    void Destroy(Object* object);
    void Destroy(Component* component);

    const std::vector<Object*>& roots() const { return roots_; }
    // Every attached object, parents before children, in scene order.
    void ForEachObject(const std::function<void(Object&)>& fn) const;
    Object* FindByPath(std::string_view path) const;

    // The first component of class T on an object active in the hierarchy, in
    // scene order (the engine's "the one of that class in the scene").
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        ForEachObjectUntil([&](Object& o) {
            if (!o.activeInHierarchy()) return false;
            found = o.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    // Components of a class (or subclasses) in scene order; inactive ones too
    // when asked.
    std::vector<Component*> FindAll(const ClassInfo& cls, bool includeInactive) const;
    // The same walk without gathering: calls fn(T&) for each, for callers that run every frame.
    template <class T, class Fn>
    void ForEachComponent(bool includeInactive, Fn&& fn) const {
        ForEachObject([&](Object& o) {
            if (!includeInactive && !o.activeInHierarchy()) return;
            for (auto& c : o.components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) fn(*t);
        });
    }

    // Frame steps, called by the engine in the order of the frame.
    void RunStarts();
    void RunStep(StepList list);
    void SendTrigger(Object& target, int phase, Object& other);  // phase 0 enter, 1 stay, 2 exit
    void SendContact(Object& target, Object& other);
    void FlushDestroyed();
    // Destroys every object not marked persistent, at once.
    void UnloadScene();
    size_t ObjectCount() const { return owned_.size(); }

    // Lifecycle plumbing for Object and Component.
    void OnComponentAdded(Component& c);
    void BecameActive(Object& o);
    void BecameInactive(Object& o);
    void ComponentEnabledChanged(Component& c, bool on);

private:
    friend class Object;
    bool ForEachObjectUntil(const std::function<bool(Object&)>& fn) const;
    void QueueStart(Component& c);
    void Remove(Object* o);
    void RemoveFromLists(Component& c);
    template <class Fn>
    void Guard(Component& c, const char* step, Fn&& fn);

    Engine& engine_;
    std::vector<std::unique_ptr<Object>> owned_;
    std::vector<Object*> roots_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    // lists_[step][class index] -> components of that class with that step.
    std::vector<std::vector<Component*>> lists_[kStepListCount];
};

}  // namespace hs
