#pragma once
// Counts the trigger and contact events its object receives: a probe for
// scenes under test and for checking how a level's trigger volumes are laid out.
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace hs {

class PhysicsEventCounter : public Component {
    HS_COMPONENT(PhysicsEventCounter)
public:
    int32_t enters = 0;
    int32_t stays = 0;
    int32_t exits = 0;
    int32_t contacts = 0;
    Ref<Object> lastOther;  // the other object of the latest event
    std::string lastTag;    // and its tag

    void OnTriggerEnter(Object& other) override;
    void OnTriggerStay(Object& other) override;
    void OnTriggerExit(Object& other) override;
    void OnCollisionEnter(Object& other) override;

private:
    void Saw(Object& other);
};

}  // namespace hs
