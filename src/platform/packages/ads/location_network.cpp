/*
 * Keeps one self-reloading ad per location name, created by the first Cache() and used again by
 * later calls.
 */
#include "platform/packages/ads/location_network.h"

#include "platform/core/log.h"
#include "platform/packages/ads/ad_runtime.h"

namespace hs::ads {

void LocationNetwork::Cache(const std::string& location) {
    // For a new location operator[] inserts an empty Ref, which the next line fills. The lookups
    // below use find(), so asking adds no entry.
    Ref<ReloadingAd>& ad = ads_[location];
    if (!ad) ad = runtime_.Create<ReloadingAd>(Network::kLocation, location);
    ad->Load();
}

bool LocationNetwork::HasCached(const std::string& location) const {
    auto it = ads_.find(location);
    return it != ads_.end() && it->second && it->second->loaded();
}

void LocationNetwork::Show(const std::string& location) {
    auto it = ads_.find(location);
    if (it == ads_.end() || !it->second) {
        LogLine("Ads: location/{} never cached, nothing shown", location);
        return;
    }
    it->second->Show();
}

}  // namespace hs::ads
