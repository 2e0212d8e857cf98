#pragma once
// A roller shutter (the garage's): it rises while the player stands under it
// and comes down when the player leaves. Other bodies change nothing.
#include "platform/core/registry.h"
#include "platform/core/scene_access.h"

class ShutterTrigger : public hs::Component {
    HS_COMPONENT(ShutterTrigger)
public:
    hs::Ref<hs::Object> Shutter;  // its Animator has the flag "up"

    void Start() override;
    void OnTriggerStay(hs::Object& other) override;
    void OnTriggerExit(hs::Object& other) override;

private:
    hs::AnimatorFlag up_;  // Shutter's "up"
};
