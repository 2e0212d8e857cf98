#pragma once
// The frame's steps over one class's step list. Every component in a class's
// list is of that class, so a step is a direct call the compiler can inline
// rather than a virtual call per component.
#include <cstdint>
#include <exception>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"

namespace hs {

enum StepList : int { kListUpdate, kListLateUpdate, kListFixedUpdate, kStepListCount };

// The world's place in the step it is running: the list and class, the next
// turn, and a count of edits to that class's list. A step may switch
// components on or off, which moves them in or out of the list (and `next`
// with them); the runner reads the list again only after an edit.
struct StepPass {
    int list = -1;
    uint32_t cls = 0;
    size_t next = 0;
    uint32_t edits = 0;
};

// Runs class `pass.cls`'s step over `lists[pass.cls]` from `pass.next` to the end.
using StepRunner = void (*)(std::vector<std::vector<Component*>>& lists, StepPass& pass);

// Logs an exception thrown by a component's step; the frame goes on.
void LogStepError(const Component& c, const char* step, const std::exception& e);

// Step L of `c` through its virtual function.
template <int L>
void CallStep(Component& c) {
    if constexpr (L == kListUpdate)
        c.Update();
    else if constexpr (L == kListLateUpdate)
        c.LateUpdate();
    else
        c.FixedUpdate();
}

// Step L as class T defines it, called directly.
template <class T, int L>
void CallStepOf(T& t) {
    if constexpr (L == kListUpdate)
        t.T::Update();
    else if constexpr (L == kListLateUpdate)
        t.T::LateUpdate();
    else
        t.T::FixedUpdate();
}

template <class T, int L>
void RunStepOf(std::vector<std::vector<Component*>>& lists, StepPass& pass) {
    static constexpr const char* kStepNames[] = {"Update", "LateUpdate", "FixedUpdate"};
    for (;;) {
        const uint32_t edits = pass.edits;
        Component* const* items = lists[pass.cls].data();
        const size_t n = lists[pass.cls].size();
        size_t i = pass.next;
        if (i >= n) return;
        while (i < n && pass.edits == edits) {
            Component* c = items[i++];
            pass.next = i;
            try {
                // A component of a subclass that did not declare a class of
                // its own is filed under T, and its own override must run.
                if constexpr (std::is_abstract_v<T>)
                    CallStep<L>(*c);
                else if (c->exactClass_) [[likely]]
                    CallStepOf<T, L>(static_cast<T&>(*c));
                else
                    CallStep<L>(*c);
            } catch (const std::exception& e) {
                LogStepError(*c, kStepNames[L], e);
            }
        }
    }
}

}  // namespace hs
