#include "platform/packages/ads/banner_network.h"

#include "platform/core/log.h"
#include "platform/packages/ads/ads.h"

namespace hs::ads {
namespace {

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

std::string Refusal() {
    return Banner().initialised() ? std::string() : std::string("not initialised");
}

}  // namespace

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : unitId_(std::move(unitId)), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest&) {
    if (requested_) return;  // a banner is requested once and then refreshes itself
    requested_ = true;
    LogLine("Ads: banner requested for {} ({}, {})", unitId_, SizeText(size_),
            PositionText(position_));
    Runtime().Request(
        *this, Network::kBanner,
        [this](const std::string& failure) {
            loaded_ = failure.empty();
            if (loaded_)
                LogLine("Ads: banner {} loaded", unitId_);
            else
                LogLine("Ads: banner {} failed: {}", unitId_, failure);
        },
        Refusal());
}

BannerInterstitial::BannerInterstitial(std::string unitId)
    : FullScreenAd(Network::kBanner, "interstitial", std::move(unitId)) {}

void BannerInterstitial::LoadAd(const AdRequest&) { Request(Refusal()); }

void BannerNetwork::Initialize(const std::string& appId) {
    if (appId.empty()) {
        LogLine("Ads: banner network not initialised: no application id");
        return;
    }
    appId_ = appId;
    LogLine("Ads: banner network initialised with {}", appId_);
}

Ref<BannerView> BannerNetwork::CreateBanner(const std::string& unitId, AdSize size,
                                            AdPosition position) {
    return Runtime().Create<BannerView>(unitId, size, position);
}

Ref<BannerInterstitial> BannerNetwork::CreateInterstitial(const std::string& unitId) {
    return Runtime().Create<BannerInterstitial>(unitId);
}

}  // namespace hs::ads
