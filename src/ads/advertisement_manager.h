#pragma once
// The one place through which the game shows ads. Exactly one manager lives
// for the whole run (its object survives scene changes); callers reach it
// through `instance`, or Get(), which is nullptr in a scene run without one.
// Each placement shows the first ad available in its order of networks and
// never waits for one.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/packages/ads/ad_event.h"
#include "platform/packages/ads/banner_network.h"

class PlacementAds;
namespace hs::ads {
class AdNetworks;
}

class AdvertisementManager : public hs::Component {
    HS_COMPONENT(AdvertisementManager)
public:
    static inline hs::Ref<AdvertisementManager> instance;
    static AdvertisementManager* Get() { return instance.get(); }

    // The level scene's controller hides and shows the two banners itself.
    hs::Ref<hs::ads::BannerView> bannerView;
    hs::Ref<hs::ads::BannerView> successBannerView;
    hs::Ref<hs::ads::BannerInterstitial> interstitialAd;

    // Becomes the instance and keeps its object across scene changes, or, when
    // another manager is the instance already, removes its own object.
    void Awake() override;
    // Starts the networks and requests every ad, in this order: video network,
    // banner network, top banner, interstitial, success banner, the location
    // network's home and default caches, the placement interstitial.
    void Start() override;

    // Placements, each with its order of networks.
    void MainStart();         // interstitial, else nothing
    void MainExit();          // interstitial, else location home
    void MainMenu();          // video, else location default
    void Restart();           // interstitial, else location home
    void StartInstuctions();  // interstitial, else the placement component
    void Combination1();      // logs "add1"; interstitial, video, else the placement component
    void Combination2();      // video, interstitial, else the placement component

    void RateUs();     // this game's store page
    void MoreGames();  // the publisher's list of games

    void RequestBanner();
    void RequestSuccessBanner();
    void RequestInterstitial();
    // The interstitial has been closed: request the next one.
    void HandleInterstitialOnAdClosed(hs::ads::BannerInterstitial& sender,
                                      const hs::ads::AdEventArgs& args);

private:
    bool InterstitialLoaded() const { return interstitialAd && interstitialAd->IsLoaded(); }
    void InterstitialOrHome();
    hs::ads::AdNetworks& Networks();  // this engine's

    hs::Ref<PlacementAds> placement_;  // on this object, added by Awake when the scene has none
};
