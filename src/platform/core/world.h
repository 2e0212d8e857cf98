#pragma once
// The objects of the running scene (and those kept across scene changes), and
// the per-class step lists through which the frame visits their components.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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

    // Finding components and objects. The world keeps every attached
    // component in a list of its class (those on active objects first) and
    // every attached object in a list of its tag, so a lookup costs the
    // matches only, never a walk of the scene.

    // The first component of class T (or a subclass) on an object active in
    // the hierarchy, in scene order (the engine's "the one of that class in
    // the scene").
    template <class T>
    T* FindObjectOfType() const {
        return static_cast<T*>(FirstOf(T::StaticClass()));
    }
    Component* FirstOf(const ClassInfo& cls) const;
    // Components of a class (or subclasses) in scene order; inactive ones too
    // when asked.
    std::vector<Component*> FindAll(const ClassInfo& cls, bool includeInactive) const;
    // Calls fn(T&) for each component of class T (or a subclass), in no set
    // order, without gathering, for callers that run every frame. fn must
    // not activate, deactivate or add anything.
    template <class T, class Fn>
    void ForEachComponent(bool includeInactive, Fn&& fn) const {
        ForEachComponentOf(T::StaticClass(), includeInactive,
                           [&](Component& c) { fn(static_cast<T&>(c)); });
    }
    template <class Fn>
    void ForEachComponentOf(const ClassInfo& cls, bool includeInactive, Fn&& fn) const {
        for (uint32_t kind : Registry::Get().KindsOf(cls)) {
            if (kind >= members_.size()) continue;
            const Members& m = members_[kind];
            size_t n = includeInactive ? m.items.size() : m.active;
            for (size_t i = 0; i < n; ++i)
                if (!m.items[i]->destroyQueued_) fn(*m.items[i]);
        }
    }
    // The same for the enabled components on active objects (what is drawn,
    // for one).
    template <class T, class Fn>
    void ForEachLive(Fn&& fn) const {
        ForEachComponent<T>(false, [&](T& c) {
            if (c.enabled()) fn(c);
        });
    }
    // Objects with a tag, in scene order; inactive ones too when asked.
    std::vector<Object*> FindWithTag(std::string_view tag, bool includeInactive) const;
    // Puts objects, or components, in scene order (a component by its object,
    // then by its place on the object).
    template <class T>
    void SortInSceneOrder(std::vector<T*>& items) const {
        if (items.size() < 2) return;
        std::vector<std::pair<std::vector<uint32_t>, T*>> keyed(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            SceneKey(*items[i], keyed[i].first);
            keyed[i].second = items[i];
        }
        std::sort(keyed.begin(), keyed.end());
        for (size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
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
    // Benchmarks only: see Object::transformCacheBypassed. The switch is the
    // program's; this world's objects are marked for it.
    void BypassTransformCache(bool on);
    // Changes whenever an object or component joins or leaves the scene, is
    // switched on or off, or moves in the hierarchy; between two equal
    // readings no lifecycle step has run. (Fields are not followed.)
    uint64_t changes() const { return changes_; }

    // Lifecycle plumbing for Object and Component.
    void OnComponentAdded(Component& c);
    void BecameActive(Object& o);
    void BecameInactive(Object& o);
    void ComponentEnabledChanged(Component& c, bool on);
    // Puts the component in the step lists, or takes it out, as it is now
    // started, enabled and on an active object or not.
    void RefreshStepping(Component& c);
    void FileTag(Object& o);
    void UnfileTag(Object& o);

private:
    friend class Object;
    void QueueStart(Component& c);
    void Remove(Object* o);
    void RemoveFromLists(Component& c);
    void FileMember(Component& c);
    void UnfileMember(Component& c);
    void SetMembersActive(Object& o, bool active);
    void SceneKey(const Object& o, std::vector<uint32_t>& key) const;
    void SceneKey(const Component& c, std::vector<uint32_t>& key) const;
    template <class Fn>
    void Guard(Component& c, const char* step, Fn&& fn);

    Engine& engine_;
    std::vector<std::unique_ptr<Object>> owned_;
    std::vector<Object*> roots_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    // lists_[step][class index] -> every attached component of that class
    // with that step; its place there (bucketIndex_) is its turn in the step.
    std::vector<std::vector<Component*>> lists_[kStepListCount];
    // The same, holding only those that step (stepping_), in turn order: the
    // frame visits these and checks nothing more.
    std::vector<std::vector<Component*>> steppers_[kStepListCount];
    // The step list being visited (see StepPass).
    StepPass pass_;
    static std::vector<Component*>::iterator TurnOf(std::vector<Component*>& steppers, int list,
                                                    uint32_t turn);
    void AddStepper(int list, uint32_t cls, Component& c);
    void RemoveStepper(int list, uint32_t cls, Component& c);
    // Attached components by class index: items[0, active) are on objects
    // active in the hierarchy, the rest on inactive ones.
    struct Members {
        std::vector<Component*> items;
        uint32_t active = 0;
    };
    std::vector<Members> members_;
    struct TagMembers {
        std::string tag;
        std::vector<Object*> objects;
    };
    std::vector<TagMembers> tags_;
    uint64_t changes_ = 0;
};

}  // namespace hs
