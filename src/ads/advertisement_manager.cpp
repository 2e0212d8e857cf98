/*
 * Picks an ad network for each placement and keeps the ads behind those choices in stock. Awake
 * settles which manager is the instance and adds the components it relies on; Start then
 * initialises the networks and makes the first requests. A placement tests what has already loaded
 * and otherwise falls through to the next network in its order. The placements share one
 * interstitialAd, and closing it requests a successor.
 */
#include "ads/advertisement_manager.h"

#include "ads/ad_units.h"
#include "ads/placement_ads.h"
#include "platform/core/class_wide.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/packages/ads/ad_network_pump.h"
#include "platform/packages/ads/ads.h"

using hs::ads::LocationNetwork;

HS_CLASS_WIDE(AdvertisementManager, instance);
// The strings are the names the operations are registered under, so a spelling such as
// "StartInstuctions" has to match wherever it is used by name. The closed-ad handler is not among
// them: it is reached through the subscription in RequestInterstitial.
HS_REGISTER(AdvertisementManager, hs::Component) {
    c.op("MainStart", &AdvertisementManager::MainStart);
    c.op("MainExit", &AdvertisementManager::MainExit);
    c.op("MainMenu", &AdvertisementManager::MainMenu);
    c.op("Restart", &AdvertisementManager::Restart);
    c.op("StartInstuctions", &AdvertisementManager::StartInstuctions);
    c.op("Combination1", &AdvertisementManager::Combination1);
    c.op("Combination2", &AdvertisementManager::Combination2);
    c.op("RateUs", &AdvertisementManager::RateUs);
    c.op("MoreGames", &AdvertisementManager::MoreGames);
    c.op("RequestBanner", &AdvertisementManager::RequestBanner);
    c.op("RequestSuccessBanner", &AdvertisementManager::RequestSuccessBanner);
    c.op("RequestInterstitial", &AdvertisementManager::RequestInterstitial);
}

namespace {

// Climbs the parent links until there is none; an object without a parent is its own root.
hs::Object& RootOf(hs::Object& o) {
    hs::Object* root = &o;
    while (root->parent()) root = root->parent();
    return *root;
}

// Reuses a component the scene already put on the object, so that one is not doubled.
template <class T>
T* Ensure(hs::Object& o) {
    T* found = o.GetComponent<T>();
    return found ? found : o.AddComponent<T>();
}

}  // namespace

void AdvertisementManager::Awake() {
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        // Only the object goes: its root (when it is not the root) is a scene
        // object like any other and must not be kept.
        object().world().Destroy(&object());
        // Leaves before the root is marked persistent and before placement_ is set.
        return;
    }
    // For a nested manager the flag goes on the topmost ancestor, not on the manager's own object.
    RootOf(object()).persistent = true;
    // Start calls placement_->Load() without a null check, so this has to be set here.
    placement_ = Ensure<PlacementAds>(object());
    Ensure<hs::ads::AdNetworkPump>(object());
}

void AdvertisementManager::Start() {
    // Without this return a duplicate would initialise the networks again and use the placement_
    // its Awake never set.
    if (instance.get() != this) return;  // a duplicate on its way out
    const AdUnits& units = AdUnits::Get();
    // Both networks are initialised before the requests below go to them.
    Networks().video.Initialize(units.VIDEO_GAME_ID);
    Networks().banner.Initialize(units.BANNER_APP_ID);
    RequestBanner();
    RequestInterstitial();
    RequestSuccessBanner();
    // These two caches back the fallbacks: kHome for MainExit, Restart and PlacementAds::Show,
    // kDefault for MainMenu.
    Networks().location.Cache(LocationNetwork::kHome);
    Networks().location.Cache(LocationNetwork::kDefault);
    placement_->Load();
}

void AdvertisementManager::InterstitialOrHome() {
    if (InterstitialLoaded())
        interstitialAd->Show();
    else
        Networks().location.Show(LocationNetwork::kHome);
}

void AdvertisementManager::MainStart() {
    if (InterstitialLoaded()) interstitialAd->Show();
}

void AdvertisementManager::MainExit() { InterstitialOrHome(); }

void AdvertisementManager::MainMenu() {
    if (Networks().video.IsReady())
        Networks().video.Show();
    else
        Networks().location.Show(LocationNetwork::kDefault);
}

void AdvertisementManager::Restart() { InterstitialOrHome(); }

void AdvertisementManager::StartInstuctions() {
    if (InterstitialLoaded())
        interstitialAd->Show();
    else
        placement_->Show();
}

void AdvertisementManager::Combination1() {
    hs::LogLine("add1");
    if (InterstitialLoaded())
        interstitialAd->Show();
    else if (Networks().video.IsReady())
        Networks().video.Show();
    else
        placement_->Show();
}

// The first two choices of Combination1 swapped: with both a video and an interstitial ready, this
// shows the video and Combination1 the interstitial.
void AdvertisementManager::Combination2() {
    if (Networks().video.IsReady())
        Networks().video.Show();
    else if (InterstitialLoaded())
        interstitialAd->Show();
    else
        placement_->Show();
}

hs::ads::AdNetworks& AdvertisementManager::Networks() {
    return engine().service<hs::ads::AdNetworks>();
}

void AdvertisementManager::RateUs() {
    engine().OpenURL("market://details?id=" + AdUnits::Get().BUNDLE_ID);
}

void AdvertisementManager::MoreGames() {
    engine().OpenURL("market://search?q=pub:" + AdUnits::Get().PUBLISHER_NAME);
}

// The banners are requested once at start-up; a second request replaces the
// banner rather than leaving the first one on screen for good.
void AdvertisementManager::RequestBanner() {
    if (bannerView) bannerView->Destroy();
    bannerView = Networks().banner.CreateBanner(AdUnits::Get().BANNER_UNIT,
                                                hs::ads::AdSize::AdaptiveFullWidth(),
                                                hs::ads::AdPosition::kTop);
    bannerView->Register(object());
    bannerView->LoadAd(hs::ads::AdRequest{});
}

void AdvertisementManager::RequestSuccessBanner() {
    if (successBannerView) successBannerView->Destroy();
    successBannerView = Networks().banner.CreateBanner(AdUnits::Get().SUCCESS_BANNER_UNIT,
                                                       hs::ads::AdSize::MediumRectangle(),
                                                       hs::ads::AdPosition::kBottomLeft);
    successBannerView->Register(object());
    successBannerView->LoadAd(hs::ads::AdRequest{});
    // This banner starts hidden, unlike the top one, and stays so until someone calls Show on
    // successBannerView.
    successBannerView->Hide();
}

void AdvertisementManager::RequestInterstitial() {
    // When the call comes from the closed handler, this destroys the very ad whose event is being
    // delivered, so the handler must not use its sender afterwards.
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = Networks().banner.CreateInterstitial(AdUnits::Get().INTERSTITIAL_UNIT);
    interstitialAd->Register(object());
    // The subscription belongs to one ad object, so each new interstitial needs its own, made
    // before the load starts.
    interstitialAd->OnAdClosed.Add(
        *this, [this](auto& sender, auto& args) { HandleInterstitialOnAdClosed(sender, args); });
    interstitialAd->LoadAd(hs::ads::AdRequest{});
}

// Until the new request has loaded, InterstitialLoaded() is false and the placements use their
// next network.
void AdvertisementManager::HandleInterstitialOnAdClosed(hs::ads::BannerInterstitial&,
                                                        const hs::ads::AdEventArgs&) {
    RequestInterstitial();
}
