/*
 * Creates banners and interstitials in the shared AdRuntime, which owns them and answers their
 * requests on a later frame. Each ad keeps a reference to its BannerNetwork and asks it for a
 * refusal when LoadAd runs. Until Initialize has stored an application id that refusal is "not
 * initialised", and a request made with it fails even if the network is initialised before the
 * answer comes.
 */
#include "platform/packages/ads/banner_network.h"

#include "platform/core/log.h"
#include "platform/packages/ads/ad_runtime.h"

namespace hs::ads {
namespace {

// The default size reads "320 x 50", AdaptiveFullWidth() reads "full width x adaptive".
std::string SizeText(AdSize s) {
    std::string w = s.width == AdSize::kFullWidth ? "full width" : std::to_string(s.width);
    std::string h = s.adaptive ? "adaptive" : std::to_string(s.height);
    return w + " x " + h;
}

const char* PositionText(AdPosition p) {
    switch (p) {
        case AdPosition::kTop:
            return "top";
        case AdPosition::kBottom:
            return "bottom";
        case AdPosition::kTopLeft:
            return "top left";
        case AdPosition::kTopRight:
            return "top right";
        case AdPosition::kBottomLeft:
            return "bottom left";
        case AdPosition::kBottomRight:
            return "bottom right";
    }
    return "?";
}

}  // namespace

BannerView::BannerView(const BannerNetwork& network, std::string unitId, AdSize size,
                       AdPosition position)
    : network_(network), unitId_(std::move(unitId)), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest&) {
    if (requested_) return;  // a banner is requested once and then refreshes itself
    // A failed load does not clear this, so a further LoadAd on the same banner does nothing.
    requested_ = true;
    LogLine("Ads: banner requested for {} ({}, {})", unitId_, SizeText(size_),
            PositionText(position_));
    // The callback can hold a bare this because AdRuntime::Tick drops the request once the banner
    // has expired or been freed.
    runtime().Request(
        *this, Network::kBanner,
        [this](const std::string& failure) {
            loaded_ = failure.empty();
            if (loaded_)
                LogLine("Ads: banner {} loaded", unitId_);
            else
                LogLine("Ads: banner {} failed: {}", unitId_, failure);
        },
        network_.Refusal());
}

BannerInterstitial::BannerInterstitial(const BannerNetwork& network, std::string unitId)
    : FullScreenAd(Network::kBanner, "interstitial", std::move(unitId)), network_(network) {}

void BannerInterstitial::LoadAd(const AdRequest&) { Request(network_.Refusal()); }

std::string BannerNetwork::Refusal() const {
    return initialised() ? std::string() : std::string("not initialised");
}

void BannerNetwork::Initialize(const std::string& appId) {
    // An empty id leaves an earlier one in place, so a network already initialised stays so.
    if (appId.empty()) {
        LogLine("Ads: banner network not initialised: no application id");
        return;
    }
    appId_ = appId;
    LogLine("Ads: banner network initialised with {}", appId_);
}

Ref<BannerView> BannerNetwork::CreateBanner(const std::string& unitId, AdSize size,
                                            AdPosition position) {
    return runtime_.Create<BannerView>(*this, unitId, size, position);
}

Ref<BannerInterstitial> BannerNetwork::CreateInterstitial(const std::string& unitId) {
    return runtime_.Create<BannerInterstitial>(*this, unitId);
}

}  // namespace hs::ads
