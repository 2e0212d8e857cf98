#pragma once
// Stand-in for the location network: interstitials cached and shown by named
// location. A shown ad is cached again for its location once it is closed.
#include <map>
#include <string>

#include "platform/core/handle.h"
#include "platform/packages/ads/full_screen_ad.h"

namespace hs::ads {

class AdRuntime;

class LocationNetwork {
public:
    explicit LocationNetwork(AdRuntime& runtime) : runtime_(runtime) {}

    // The network's predefined locations.
    static constexpr const char* kHome = "home";
    static constexpr const char* kDefault = "default";

    // Starts caching an ad for `location` (nothing when one is cached or on its way).
    void Cache(const std::string& location);
    bool HasCached(const std::string& location) const;
    // Shows the cached ad of `location`; with none cached, logs and shows nothing.
    void Show(const std::string& location);

private:
    AdRuntime& runtime_;
    std::map<std::string, Ref<ReloadingAd>, std::less<>> ads_;
};

}  // namespace hs::ads
