#pragma once
// Lets a button binding show or hide an object: Show, Hide and Toggle act on
// `target`, or on this component's own object when no target is set.
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace hs {

class ActiveSwitch : public Component {
    HS_COMPONENT(ActiveSwitch)
public:
    Ref<Object> target;

    void Show() { Target().SetActive(true); }
    void Hide() { Target().SetActive(false); }
    void Toggle() { Target().SetActive(!Target().activeSelf()); }

private:
    Object& Target() { return target ? *target : object(); }
};

}  // namespace hs
