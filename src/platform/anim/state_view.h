#pragma once
// A read-only field that shows a component's live state as one record, so
// that the scenario language reads it with the same REF.field.member steps
// as any field (REF.anim.walk, REF.nav.arrived). The owner provides
//   Value StateRecord() const;
// Scene files and `set` cannot write it: the owner's operations change that
// state (SetBool, Play, SetDestination).
#include <string>

#include "platform/core/codec.h"

namespace hs {

template <class Owner>
struct StateView {
    const Owner* owner;
};

template <class Owner>
struct Codec<StateView<Owner>> {
    static std::string Name() { return "live state (read only)"; }
    static Value To(const StateView<Owner>& v) { return v.owner->StateRecord(); }
    static std::string From(const Value&, StateView<Owner>&) {
        return "this is live state and cannot be set; use the component's operations";
    }
};

}  // namespace hs
