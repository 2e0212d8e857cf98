#pragma once
// Stand-in for the placement network: one interstitial by placement id, with
// events for its load, failure, impression and closing.
#include <string>

#include "platform/core/handle.h"
#include "platform/packages/ads/ad_event.h"
#include "platform/packages/ads/full_screen_ad.h"

namespace hs::ads {

class AdRuntime;

class PlacementInterstitial : public FullScreenAd {
public:
    explicit PlacementInterstitial(std::string placementId);
    void Load();
    // Shows it if loaded; otherwise logs and shows nothing.
    void Show() { ShowIfLoaded(); }

    AdEvent<PlacementInterstitial> OnLoaded;
    AdEvent<PlacementInterstitial> OnFailed;  // args.message: the reason
    AdEvent<PlacementInterstitial> OnImpression;
    AdEvent<PlacementInterstitial> OnClosed;

private:
    void Loaded() override { OnLoaded.Raise(*this); }
    void Failed(const std::string& reason) override { OnFailed.Raise(*this, {reason}); }
    void Shown() override { OnImpression.Raise(*this); }
    void Closed() override { OnClosed.Raise(*this); }
};

class PlacementNetwork {
public:
    explicit PlacementNetwork(AdRuntime& runtime) : runtime_(runtime) {}

    Ref<PlacementInterstitial> CreateInterstitial(const std::string& placementId);

private:
    AdRuntime& runtime_;
};

}  // namespace hs::ads
