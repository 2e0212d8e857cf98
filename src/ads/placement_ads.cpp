/*
 * Keeps one placement interstitial in stock, with `loaded` telling whether it can be shown. Load
 * replaces the ad and clears the flag, the loaded event sets it, Show spends it, and closing calls
 * Load again.
 */
#include "ads/placement_ads.h"

#include "ads/ad_units.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/packages/ads/ads.h"

HS_REGISTER(PlacementAds, hs::Component) {
    c.field("loaded", &PlacementAds::loaded);
    c.op("Load", &PlacementAds::Load);
    c.op("Show", &PlacementAds::Show);
}

void PlacementAds::Load() {
    if (interstitial_) interstitial_->Destroy();
    loaded = false;
    interstitial_ = engine().service<hs::ads::AdNetworks>().placement.CreateInterstitial(
        AdUnits::Get().PLACEMENT_ID);
    auto& ad = *interstitial_;
    ad.Register(object());
    ad.OnLoaded.Add(*this, [this](auto&, auto&) { loaded = true; });
    ad.OnClosed.Add(*this, [this](auto&, auto&) { Load(); });
    // A failure leaves `loaded` false, so Show uses the location network until a later Load
    // succeeds.
    ad.OnFailed.Add(*this, [](auto&, auto& args) {
        hs::LogLine("Placement interstitial failed: {}", args.message);
    });
    ad.OnImpression.Add(*this,
                        [](auto&, auto&) { hs::LogLine("Placement interstitial impression"); });
    ad.Load();
}

void PlacementAds::Show() {
    if (loaded) {
        // Cleared first, so one loaded ad is shown once.
        loaded = false;
        interstitial_->Show();
    } else {
        engine().service<hs::ads::AdNetworks>().location.Show(hs::ads::LocationNetwork::kHome);
    }
}
