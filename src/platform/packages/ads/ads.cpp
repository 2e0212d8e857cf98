#include "platform/packages/ads/ads.h"

namespace hs::ads {
namespace {

struct Networks {
    AdRuntime runtime;
    BannerNetwork banner;
    VideoNetwork video;
    LocationNetwork location;
    PlacementNetwork placement;
};

std::unique_ptr<Networks>& Current() {
    static std::unique_ptr<Networks> networks = std::make_unique<Networks>();
    return networks;
}

}  // namespace

BannerNetwork& Banner() { return Current()->banner; }
VideoNetwork& Video() { return Current()->video; }
LocationNetwork& Location() { return Current()->location; }
PlacementNetwork& Placement() { return Current()->placement; }
AdRuntime& Runtime() { return Current()->runtime; }

void SetFill(Network network, bool on) { Runtime().SetFill(network, on); }

void SetAllFill(bool on) {
    for (int n = 0; n < kNetworkCount; ++n) SetFill(Network(n), on);
}

const ShownAds& Shown() { return Runtime().shown(); }

void SetPresenter(std::unique_ptr<AdPresenter> presenter) {
    Runtime().SetPresenter(std::move(presenter));
}

void Reset() { Current() = std::make_unique<Networks>(); }

}  // namespace hs::ads
