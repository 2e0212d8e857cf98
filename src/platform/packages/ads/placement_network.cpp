/*
 * Sets up the placement network's interstitials and starts their loading.
 */
#include "platform/packages/ads/placement_network.h"

#include "platform/packages/ads/ad_runtime.h"

namespace hs::ads {

PlacementInterstitial::PlacementInterstitial(std::string placementId)
    : FullScreenAd(Network::kPlacement, "interstitial", std::move(placementId)) {}

void PlacementInterstitial::Load() {
    // A missing id still goes through Request(), so listeners hear of it through OnFailed like
    // other failures.
    Request(id().empty() ? std::string("no placement id") : std::string());
}

Ref<PlacementInterstitial> PlacementNetwork::CreateInterstitial(const std::string& placementId) {
    return runtime_.Create<PlacementInterstitial>(placementId);
}

}  // namespace hs::ads
