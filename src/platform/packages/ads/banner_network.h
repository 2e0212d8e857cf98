#pragma once
// Stand-in for the banner network: banners and interstitials by unit id,
// served once the network has been initialised with an application id. Ids of
// this network start with its own prefix; the application id holds the
// publisher account and the application number joined by '~', a unit id the
// account and the unit number joined by '/'.
#include <string>

#include "platform/core/handle.h"
#include "platform/packages/ads/ad_event.h"
#include "platform/packages/ads/ad_object.h"
#include "platform/packages/ads/full_screen_ad.h"

namespace hs::ads {

class AdRuntime;
class BannerNetwork;

inline constexpr const char* kBannerIdPrefix = "bnet-pub-";

// Every request of this network is an empty one (no targeting).
struct AdRequest {};

struct AdSize {
    static constexpr int kFullWidth = -1;
    int width = 320;  // kFullWidth: as wide as the screen
    int height = 50;  // 0 with `adaptive`: chosen by the network for the width
    bool adaptive = false;

    static AdSize AdaptiveFullWidth() { return {kFullWidth, 0, true}; }
    static AdSize MediumRectangle() { return {300, 250, false}; }
};

enum class AdPosition { kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight };

// A banner: visible once it has loaded, unless hidden. Hide and Show may come
// before the load; a hidden banner stays hidden when it loads.
class BannerView : public AdObject {
public:
    BannerView(const BannerNetwork& network, std::string unitId, AdSize size, AdPosition position);
    void LoadAd(const AdRequest& request);
    void Show() { hidden_ = false; }
    void Hide() { hidden_ = true; }
    bool visible() const { return loaded_ && !hidden_; }
    bool loaded() const { return loaded_; }
    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    const BannerNetwork& network_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool requested_ = false;
    bool loaded_ = false;
    bool hidden_ = false;
};

// The network's interstitial: loaded once, shown once, then spent.
class BannerInterstitial : public FullScreenAd {
public:
    BannerInterstitial(const BannerNetwork& network, std::string unitId);
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded(); }
    void Show() { ShowIfLoaded(); }

    AdEvent<BannerInterstitial> OnAdClosed;

private:
    void Closed() override { OnAdClosed.Raise(*this); }
    const BannerNetwork& network_;
};

class BannerNetwork {
public:
    explicit BannerNetwork(AdRuntime& runtime) : runtime_(runtime) {}

    // Requests before this fail ("not initialised").
    void Initialize(const std::string& appId);
    bool initialised() const { return !appId_.empty(); }

    Ref<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position);
    Ref<BannerInterstitial> CreateInterstitial(const std::string& unitId);

    // Why a request fails whatever the fill: empty once initialised.
    std::string Refusal() const;

private:
    AdRuntime& runtime_;
    std::string appId_;
};

}  // namespace hs::ads
