#pragma once
// One registry per class: each behaviour class declares its fields and
// operations once, by the names the game's design uses. The scene loader sets
// fields from it, buttons and delayed calls find operations in it, and the
// scenario language reads, writes and calls through it.
//
//   // in the header, inside the class:
//   HS_COMPONENT(GameManager)
//   // in the .cpp:
//   HS_REGISTER(GameManager, hs::Component) {
//       c.field("timer", &GameManager::timer);
//       c.op("StartOk", &GameManager::StartOk);
//   }
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/codec.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/step_runner.h"

namespace hs {

struct OpInfo {
    std::string name;
    std::string argType;   // empty: takes no argument
    bool routine = false;  // starts a timed sequence on the component
    // Checks that `arg` converts to the argument type; empty when it does.
    std::function<std::string(const Value& arg)> checkArg;
    // Runs the operation; returns an error when the argument does not convert.
    std::function<std::string(Component&, const Value* arg)> invoke;
};

// Which lifecycle steps a class defines; a component is only visited for those.
enum Step : uint32_t {
    kStepAwake = 1u << 0,
    kStepOnEnable = 1u << 1,
    kStepOnDisable = 1u << 2,
    kStepStart = 1u << 3,
    kStepUpdate = 1u << 4,
    kStepLateUpdate = 1u << 5,
    kStepFixedUpdate = 1u << 6,
    kStepTrigger = 1u << 7,
    kStepContact = 1u << 8,
    kStepOnDestroy = 1u << 9,
};

struct ClassInfo {
    std::string name;
    const ClassInfo* base = nullptr;
    uint32_t index = 0;     // dense, in registration order
    const char* file = "";  // the source file that registers the class
    uint32_t steps = 0;
    const std::type_info* type = nullptr;
    StepRunner runStep[kStepListCount] = {};
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    // Lookups by this class's name find its own components only, not those
    // of classes derived from it.
    bool ownKindOnly = false;

    const FieldInfo* FindField(std::string_view n) const;
    const OpInfo* FindOp(std::string_view n) const;
    bool IsA(const ClassInfo* other) const;
    // Whether a lookup of `asked` (the game's own, or a script's) finds a
    // component of this class: it is of that class or, unless the class keeps
    // its lookups to its own kind, derived from it.
    bool AnswersTo(const ClassInfo& asked) const {
        return asked.ownKindOnly ? this == &asked : IsA(&asked);
    }
};

class Registry {
public:
    static Registry& Get();
    const ClassInfo* Find(std::string_view name) const;
    const std::vector<const ClassInfo*>& All() const { return classes_; }
    uint32_t Add(const ClassInfo* info);
    // The indices of `cls` and of every class derived from it, in UpdateOrder.
    const std::vector<uint32_t>& KindsOf(const ClassInfo& cls) const;
    // Class indices in the order the world runs their update passes and lists
    // their components: by the registering source file's path, then registration
    // order within a file, so the order does not depend on how the program's
    // objects were linked.
    const std::vector<uint32_t>& UpdateOrder() const;

private:
    std::vector<const ClassInfo*> classes_;
    mutable std::vector<std::vector<uint32_t>>
        kinds_;                                  // by class index, rebuilt when a class is added
    mutable std::vector<uint32_t> updateOrder_;  // rebuilt when a class is added
};

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class C, class F>
    ClassBuilder& field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(FieldInfo{
            std::move(name), &Codec<F>::Name,
            [member](const void* o) {
                return Codec<F>::To(
                    static_cast<const T*>(static_cast<const Component*>(o))->*member);
            },
            [member](void* o, const Value& v) {
                return Codec<F>::From(v, static_cast<T*>(static_cast<Component*>(o))->*member);
            }});
        return *this;
    }

    // See ClassInfo::ownKindOnly.
    ClassBuilder& ownKindOnly() {
        info_.ownKindOnly = true;
        return *this;
    }

    // The field declared last is a list of exactly `n` entries; the scene
    // loader refuses a scene that gives it another number.
    ClassBuilder& entries(size_t n) {
        info_.fields.back().entries = n;
        return *this;
    }

    template <class C>
    ClassBuilder& op(std::string name, void (C::*fn)()) {
        return add(std::move(name), "", false, nullptr,
                   [fn](Component& c, const Value*) { (static_cast<T&>(c).*fn)(); });
    }
    template <class C>
    ClassBuilder& op(std::string name, Routine (C::*fn)()) {
        return add(std::move(name), "", true, nullptr, [fn](Component& c, const Value*) {
            c.StartRoutine((static_cast<T&>(c).*fn)());
        });
    }
    template <class C, class A>
    ClassBuilder& op(std::string name, void (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        return add(std::move(name), Codec<Arg>::Name(), false, &CheckArg<Arg>,
                   [fn](Component& c, const Value* v) {
                       Arg a{};
                       if (v) Codec<Arg>::From(*v, a);
                       (static_cast<T&>(c).*fn)(a);
                   });
    }
    template <class C, class A>
    ClassBuilder& op(std::string name, Routine (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        return add(std::move(name), Codec<Arg>::Name(), true, &CheckArg<Arg>,
                   [fn](Component& c, const Value* v) {
                       Arg a{};
                       if (v) Codec<Arg>::From(*v, a);
                       c.StartRoutine((static_cast<T&>(c).*fn)(a));
                   });
    }

private:
    template <class Arg>
    static std::string CheckArg(const Value& v) {
        Arg a{};
        return Codec<Arg>::From(v, a);
    }
    ClassBuilder& add(std::string name, std::string argType, bool routine,
                      std::string (*check)(const Value&),
                      std::function<void(Component&, const Value*)> run) {
        OpInfo op;
        op.name = std::move(name);
        op.argType = std::move(argType);
        op.routine = routine;
        if (check) op.checkArg = check;
        bool takesArg = !op.argType.empty();
        op.invoke = [run, check, takesArg](Component& c, const Value* arg) -> std::string {
            if (takesArg && arg && check) {
                if (auto err = check(*arg); !err.empty()) return err;
            }
            run(c, arg);
            return {};
        };
        info_.ops.push_back(std::move(op));
        return *this;
    }
    ClassInfo& info_;
};

#define HS_OVERRIDES(T, fn) (!std::is_same_v<decltype(&T::fn), decltype(&::hs::Component::fn)>)

template <class T>
uint32_t StepsOf() {
    uint32_t s = 0;
    if (HS_OVERRIDES(T, Awake)) s |= kStepAwake;
    if (HS_OVERRIDES(T, OnEnable)) s |= kStepOnEnable;
    if (HS_OVERRIDES(T, OnDisable)) s |= kStepOnDisable;
    if (HS_OVERRIDES(T, Start)) s |= kStepStart;
    if (HS_OVERRIDES(T, Update)) s |= kStepUpdate;
    if (HS_OVERRIDES(T, LateUpdate)) s |= kStepLateUpdate;
    if (HS_OVERRIDES(T, FixedUpdate)) s |= kStepFixedUpdate;
    if (HS_OVERRIDES(T, OnTriggerEnter) || HS_OVERRIDES(T, OnTriggerStay) ||
        HS_OVERRIDES(T, OnTriggerExit))
        s |= kStepTrigger;
    if (HS_OVERRIDES(T, OnCollisionEnter)) s |= kStepContact;
    if (HS_OVERRIDES(T, OnDestroy)) s |= kStepOnDestroy;
    return s;
}

template <class T, class Base>
const ClassInfo& RegisterClass(const char* name, const char* file,
                               void (*describe)(ClassBuilder<T>&)) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(alignof(T) <= alignof(std::max_align_t), "component blocks keep new's alignment");
    auto* info = new ClassInfo;  // lives for the whole program, like the class itself
    info->name = name;
    info->file = file;
    if constexpr (!std::is_same_v<Base, Component>) info->base = &Base::StaticClass();
    info->steps = StepsOf<T>();
    info->type = &typeid(T);
    info->runStep[kListUpdate] = &RunStepOf<T, kListUpdate>;
    info->runStep[kListLateUpdate] = &RunStepOf<T, kListLateUpdate>;
    info->runStep[kListFixedUpdate] = &RunStepOf<T, kListFixedUpdate>;
    if constexpr (!std::is_abstract_v<T>)
        info->create = [] { return std::unique_ptr<Component>(new T()); };
    ClassBuilder<T> builder(*info);
    describe(builder);
    info->index = Registry::Get().Add(info);
    return *info;
}

}  // namespace hs

#define HS_REGISTER(T, Base)                                                         \
    static void hs_describe_##T(::hs::ClassBuilder<T>&);                             \
    const ::hs::ClassInfo& T::StaticClass() {                                        \
        static const ::hs::ClassInfo& info =                                         \
            ::hs::RegisterClass<T, Base>(#T, __FILE__, &hs_describe_##T);            \
        return info;                                                                 \
    }                                                                                \
    [[maybe_unused]] static const bool hs_registered_##T = (T::StaticClass(), true); \
    static void hs_describe_##T([[maybe_unused]] ::hs::ClassBuilder<T>& c)
