#pragma once
// The ad networks of one engine, as an engine service: one of each network
// and the runtime they share, made on first use
// (`engine.service<ads::AdNetworks>()`) and gone with the engine.
#include <memory>

#include "platform/packages/ads/ad_presenter.h"
#include "platform/packages/ads/ad_runtime.h"
#include "platform/packages/ads/banner_network.h"
#include "platform/packages/ads/location_network.h"
#include "platform/packages/ads/network.h"
#include "platform/packages/ads/placement_network.h"
#include "platform/packages/ads/video_network.h"

namespace hs {
class Engine;
}

namespace hs::ads {

class AdNetworks {
public:
    explicit AdNetworks(Engine& engine);
    AdNetworks(const AdNetworks&) = delete;
    AdNetworks& operator=(const AdNetworks&) = delete;

    AdRuntime runtime;
    BannerNetwork banner{runtime};
    VideoNetwork video{runtime};
    LocationNetwork location{runtime};
    PlacementNetwork placement{runtime};

    // Fill switches: a request completes as loaded when its network's fill is
    // on at the moment it completes, as failed otherwise. All on at start.
    void SetFill(Network network, bool on) { runtime.SetFill(network, on); }
    // Every network at once (the --no-ads flag switches them all off).
    void SetAllFill(bool on);

    // The full-screen ads shown so far.
    const ShownAds& shown() const { return runtime.shown(); }

    // nullptr restores the headless presenter, which closes each ad at once.
    void SetPresenter(std::unique_ptr<AdPresenter> presenter) {
        runtime.SetPresenter(std::move(presenter));
    }
};

}  // namespace hs::ads
