#pragma once
// Components: the behaviours attached to objects. A class overrides only the
// lifecycle steps it needs; the engine visits a component only for those.
//
// Lifecycle, per component:
//   Awake      once, when its object is first active in the hierarchy
//   OnEnable   each time it becomes enabled while its object is active
//   Start      once, before its first Update, at the start of the frame after
//              the call that enabled it (or in the same start pass, when
//              enabled by another Start)
//   FixedUpdate, Update, LateUpdate   every fixed step / frame, while enabled and active
//   OnTriggerEnter/Stay/Exit, OnCollisionEnter   after each physics step; sent while
//              the object is active, even to a disabled component
//   OnDisable  when it stops being enabled and active
//   OnDestroy  at the end of the frame in which it or its object was destroyed
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component_pool.h"
#include "platform/core/delayed_call.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"

namespace hs {

class Object;
class Engine;
struct ClassInfo;
struct StepPass;

// A component's timed work. Most components have none, so it lives apart:
// what a frame reads of a component then shares a cache line with the first
// fields of its class.
struct ComponentTimers {
    std::vector<uint32_t> routines;
    std::vector<std::pair<DelayedCall, uint64_t>> invokes;  // (call, ticket) not yet fired
};

class Component : public Tracked {
public:
    ~Component() override = default;
    // From the component blocks (see component_pool.h); the size is the
    // whole class's, a virtual destructor passing it on.
    static void* operator new(std::size_t size) { return AllocateComponent(size); }
    static void operator delete(void* p, std::size_t size) { FreeComponent(p, size); }
    virtual const ClassInfo& classInfo() const = 0;

    Object& object() const { return *object_; }
    Engine& engine() const;
    const Time& time() const { return *time_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Object& other) {}
    virtual void OnTriggerStay(Object& other) {}
    virtual void OnTriggerExit(Object& other) {}
    virtual void OnCollisionEnter(Object& other) {}
    virtual void OnDestroy() {}

    // Timed sequences. A routine on an object that is not active in the
    // hierarchy does not start (and a line is logged).
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed calls of this component's own member functions, in scaled time:
    // `Invoke(&Door::Close, 2)`.
    template <class C>
    void Invoke(void (C::*fn)(), double delaySeconds) {
        Schedule(DelayedCall(fn), delaySeconds);
    }
    void CancelInvoke();
    template <class C>
    void CancelInvoke(void (C::*fn)()) {
        Unschedule(DelayedCall(fn));
    }
    template <class C>
    bool IsInvoking(void (C::*fn)()) const {
        return Scheduled(DelayedCall(fn));
    }

    // Looks up a component of this object.
    template <class T>
    T* GetComponent() const;

private:
    friend class Object;
    friend class World;
    friend class Scheduler;
    template <class T, int L>
    friend void RunStepOf(std::vector<std::vector<Component*>>&, StepPass&);

    ComponentTimers& timers();  // made on first use
    void Schedule(const DelayedCall& call, double delaySeconds);
    void Unschedule(const DelayedCall& call);
    bool Scheduled(const DelayedCall& call) const;

    bool enabled_ : 1 = true;
    bool awoken_ : 1 = false;
    bool started_ : 1 = false;
    bool startQueued_ : 1 = false;
    bool destroyQueued_ : 1 = false;
    bool stepping_ : 1 =
        false;  // in the world's step lists: started, enabled and on an active object
    bool exactClass_ : 1 = false;  // of the very class its classInfo() names
    uint32_t bucketIndex_[3] = {UINT32_MAX, UINT32_MAX, UINT32_MAX};
    uint32_t memberIndex_ = UINT32_MAX;  // in the world's list of its class, while attached
    Object* object_ = nullptr;
    const Time* time_ = nullptr;  // the engine's, kept here since every Update asks for it
    std::unique_ptr<ComponentTimers> timers_;
};

}  // namespace hs

// Declares a component class's registry entry; pair it with HS_REGISTER in the .cpp.
#define HS_COMPONENT(T)                                                         \
public:                                                                         \
    static const ::hs::ClassInfo& StaticClass();                                \
    const ::hs::ClassInfo& classInfo() const override { return StaticClass(); } \
                                                                                \
private:
