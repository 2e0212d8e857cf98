#pragma once
// The placement network's interstitial, on the ad manager's object: loaded at
// start-up and again after each closing; shown by the level-start and success
// placements when nothing earlier in their order was available.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/packages/ads/placement_network.h"

class PlacementAds : public hs::Component {
    HS_COMPONENT(PlacementAds)
public:
    // Replaces the current interstitial with a fresh one for PLACEMENT_ID,
    // tied to this object, and requests it.
    void Load();
    // The placement interstitial if it has loaded; otherwise the location
    // network's home-screen interstitial.
    void Show();

    bool loaded = false;

private:
    hs::Ref<hs::ads::PlacementInterstitial> interstitial_;
};
