#pragma once
// The trigger volume at the chef: the player walking in starts the cooking
// scene, shows what the level goes on with (Next, optional) and removes the
// volume, so the scene starts once.
#include "activities/pizza_making.h"
#include "platform/core/registry.h"

class GotoChef : public hs::Component {
    HS_COMPONENT(GotoChef)
public:
    hs::Ref<PizzaMaking> PM;
    hs::Ref<hs::Object> Next;  // optional

    void OnTriggerEnter(hs::Object& other) override;
};
