#pragma once
// A pick spot on the level's path: standing in it shows the pick button;
// pressing it switches the spot off and fades the flash overlay out, about
// one step a frame, then removes the spot and shows the next marker.
#include <vector>

#include "platform/core/registry.h"
#include "platform/ui/panel_group.h"

class GameManager;

class FlashPicks : public hs::Component {
    HS_COMPONENT(FlashPicks)
public:
    hs::Ref<hs::Object> PickBtn;  // bound to pickAllItems
    hs::Ref<hs::PanelGroup> FlashImage;
    std::vector<hs::Ref<hs::Object>> PickProducts;  // not changed here
    hs::Ref<hs::Object> NextParticle;               // optional
    bool ItemsStatus = false;                       // no visible effect
    hs::Ref<GameManager> GM;

    void Start() override;
    void OnTriggerStay(hs::Object& other) override;
    void OnTriggerExit(hs::Object& other) override;
    void pickAllItems();
    hs::Routine PickingAllItems();
    hs::Routine PickedAllItems();
};
