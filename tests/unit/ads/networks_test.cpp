// The ad network stand-ins: requests answered on the next frame by their
// network's fill switch and never retried, the banner's visible flag, what a
// show records and raises, and ads and handlers that outlive their owners.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ads_fixture.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/packages/ads/ad_network_pump.h"

namespace hs::testing {

// Writes down the events of the ads it listens to.
class AdEventRecorder : public Component {
    HS_COMPONENT(AdEventRecorder)
public:
    // One list for all the ads listened to, so the order of events across different ads can be
    // compared.
    std::vector<std::string> events;
    template <class Sender>
    void Listen(ads::AdEvent<Sender>& event, std::string name) {
        // Passing the component as the handler's owner is what makes capturing `this` workable:
        // once the component is destroyed, the event skips the handler. The name is copied because
        // the handler outlives this call.
        event.Add(*this, [this, name](Sender&, const ads::AdEventArgs& args) {
            // An event with a message is written as "failed: no fill", one without as its name
            // alone.
            events.push_back(args.message.empty() ? name : name + ": " + args.message);
        });
    }
};
HS_REGISTER(AdEventRecorder, Component) {}

// Requests a location cache from its start step, as the ad manager does.
class AdRequestOnStart : public Component {
    HS_COMPONENT(AdRequestOnStart)
public:
    void Start() override {
        // Requesting here puts the call inside a frame's start pass, which a test body calling
        // Cache between frames could not do.
        engine().service<ads::AdNetworks>().location.Cache(ads::LocationNetwork::kHome);
    }
};
HS_REGISTER(AdRequestOnStart, Component) {}

namespace {

constexpr const char* kAppId = "bnet-pub-1111222233334444~5555666677";
constexpr const char* kUnitId = "bnet-pub-1111222233334444/5555666677";
constexpr const char* kPlacementId = "111122223333444_555566667777888";

Ref<ads::BannerView> RequestBanner(ads::AdNetworks& n) {
    // Comes first because the banner network refuses a LoadAd made before it is initialised.
    n.banner.Initialize(kAppId);
    auto banner =
        n.banner.CreateBanner(kUnitId, ads::AdSize::MediumRectangle(), ads::AdPosition::kTop);
    banner->LoadAd({});
    return banner;
}
// The returned Ref does not keep the ad alive: it tests false once the ad has been destroyed,
// which the lifetime tests below rely on.
Ref<ads::BannerInterstitial> RequestInterstitial(ads::AdNetworks& n) {
    n.banner.Initialize(kAppId);
    auto ad = n.banner.CreateInterstitial(kUnitId);
    ad->LoadAd({});
    return ad;
}

class AdNetworksTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        owner_ = world().CreateObject("Owner");
        // The pump's update answers waiting requests. These tests build their world by hand
        // instead of loading a scene with an ad manager, so they add the pump themselves.
        owner_->AddComponent<ads::AdNetworkPump>();
        recorder_ = owner_->AddComponent<AdEventRecorder>();
    }
    // Both pointers are borrowed from the world and are valid only until TearDown drops the
    // engine.
    Object* owner_ = nullptr;
    AdEventRecorder* recorder_ = nullptr;
};

// What a test asks of a requested ad: is it available, and show it.
struct Probe {
    // The functions hold a Ref to the ad or a reference to the networks, so a Probe must not be
    // used after the test's engine is gone.
    std::function<bool()> available;
    std::function<void()> show;  // empty for the banner, which is not a full-screen ad
};

// One kind of ad per row: how it is requested, and what showing it does. The
// video and location networks cache their next ad themselves once one has
// been shown; the banner and placement networks' interstitials are spent.
struct AdKind {
    const char* name;
    ads::Network network;
    std::function<Probe(ads::AdNetworks&)> request;
    // The name a show is recorded under. Left null for the banner, which is how FullScreenKinds
    // leaves that row out.
    const char* label = nullptr;
    // Whether the ad is expected to be available again one frame after it was shown, without a new
    // request from the test.
    bool reloads = false;
    friend void PrintTo(const AdKind& k, std::ostream* os) { *os << k.name; }
};

// The banner counts as available when it is visible, not merely loaded, since nobody calls Show on
// it in the request test. It leaves out the last two fields and so takes their defaults.
const AdKind kKinds[] = {
    {"banner", ads::Network::kBanner,
     [](ads::AdNetworks& n) {
         auto b = RequestBanner(n);
         return Probe{[b] { return b->visible(); }, {}};
     }},
    {"interstitial", ads::Network::kBanner,
     [](ads::AdNetworks& n) {
         auto ad = RequestInterstitial(n);
         return Probe{[ad] { return ad->IsLoaded(); }, [ad] { ad->Show(); }};
     },
     "banner/interstitial", false},
    {"video", ads::Network::kVideo,
     [](ads::AdNetworks& n) {
         n.video.Initialize("1234567");
         return Probe{[&n] { return n.video.IsReady(); }, [&n] { n.video.Show(); }};
     },
     "video/video", true},
    {"location_home", ads::Network::kLocation,
     [](ads::AdNetworks& n) {
         n.location.Cache(ads::LocationNetwork::kHome);
         return Probe{[&n] { return n.location.HasCached(ads::LocationNetwork::kHome); },
                      [&n] { n.location.Show(ads::LocationNetwork::kHome); }};
     },
     "location/home", true},
    {"location_default", ads::Network::kLocation,
     [](ads::AdNetworks& n) {
         n.location.Cache(ads::LocationNetwork::kDefault);
         return Probe{[&n] { return n.location.HasCached(ads::LocationNetwork::kDefault); },
                      [&n] { n.location.Show(ads::LocationNetwork::kDefault); }};
     },
     "location/default", true},
    {"placement", ads::Network::kPlacement,
     [](ads::AdNetworks& n) {
         auto ad = n.placement.CreateInterstitial(kPlacementId);
         ad->Load();
         return Probe{[ad] { return ad->loaded(); }, [ad] { ad->Show(); }};
     },
     "placement/interstitial", false},
};

std::vector<AdKind> FullScreenKinds() {
    std::vector<AdKind> out;
    for (auto& k : kKinds)
        if (k.label) out.push_back(k);
    return out;
}

class AdRequestTest : public AdNetworksTest,
                      public ::testing::WithParamInterface<std::tuple<AdKind, bool>> {};

TEST_P(AdRequestTest, AnsweredOnTheNextFrameByItsOwnFillAndNeverRetried) {
    auto [kind, fill] = GetParam();
    // The other networks' switches say the opposite: only its own counts.
    networks().SetAllFill(!fill);
    // Must follow SetAllFill, which would otherwise overwrite this switch too.
    networks().SetFill(kind.network, fill);
    Probe ad = kind.request(networks());
    // Even a request that will be filled is not answered at once.
    EXPECT_FALSE(ad.available());
    Frames(1);
    EXPECT_EQ(ad.available(), fill);
    // Gives a repeated request every chance to succeed: all switches are on and three frames pass.
    // A failed request must stay unavailable, and a filled one stays available because nothing has
    // shown it.
    networks().SetAllFill(true);
    Frames(3);
    EXPECT_EQ(ad.available(), fill) << "a failed request stays failed";
}

// Six kinds with the switch on and off make twelve tests. The suffix, as in video_filled and
// video_unfilled, keeps the two names of a kind apart, as GoogleTest needs unique names.
INSTANTIATE_TEST_SUITE_P(Ads, AdRequestTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_filled" : "_unfilled");
                         });

class AdShowTest : public AdNetworksTest, public ::testing::WithParamInterface<AdKind> {};

TEST_P(AdShowTest, RecordedThenSpentAndReloadedOnlyByItsOwnNetwork) {
    const AdKind& kind = GetParam();
    Probe ad = kind.request(networks());
    ad.show();  // not loaded yet: nothing shown
    EXPECT_EQ(networks().shown().count, 0);
    EXPECT_EQ(networks().shown().last, "");
    Frames(1);
    ad.show();
    EXPECT_EQ(networks().shown().last, kind.label);
    EXPECT_EQ(networks().shown().count, 1);
    // The ad is spent by the show itself, before any frame has run, even in the networks that
    // fetch the next one.
    EXPECT_FALSE(ad.available());
    // The frame in which a self-reloading network's new request is answered. For video the ad is
    // back and the last show makes the count 2; the banner interstitial stays spent and the count
    // stays 1.
    Frames(1);
    EXPECT_EQ(ad.available(), kind.reloads);
    ad.show();
    EXPECT_EQ(networks().shown().count, kind.reloads ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Ads, AdShowTest, ::testing::ValuesIn(FullScreenKinds()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworksTest, ARequestMadeInAStartStepWaitsForTheNextFrame) {
    // The pump and the requester start in the same pass; the pump's update in
    // that frame must not answer the request yet.
    world().CreateObject("Requester")->AddComponent<AdRequestOnStart>();
    // The request is made during this frame, so it is still waiting afterwards; the second frame
    // answers it.
    Frames(1);
    EXPECT_FALSE(networks().location.HasCached(ads::LocationNetwork::kHome));
    Frames(1);
    EXPECT_TRUE(networks().location.HasCached(ads::LocationNetwork::kHome));
}

TEST_F(AdNetworksTest, EachEngineHasNetworksOfItsOwn) {
    // Changes the first engine's switches and initialises its banner network, so that any state
    // shared between engines would show in the second one below.
    networks().SetAllFill(false);
    networks().banner.Initialize(kAppId);
    Engine other(EngineConfig{HEARTHSIDE_ASSETS_DIR, {}});
    auto& theirs = other.service<ads::AdNetworks>();
    EXPECT_FALSE(theirs.banner.initialised());
    auto ad = theirs.placement.CreateInterstitial(kPlacementId);
    ad->Load();
    // The second engine needs a pump in its own world, and is stepped by hand because Frames
    // drives only the fixture's engine.
    other.world().CreateObject("Pump")->AddComponent<ads::AdNetworkPump>();
    for (int i = 0; i < 2; ++i) other.Frame(1.0 / 60);
    EXPECT_TRUE(ad->loaded()) << "the other engine's fill switches are its own";
}

TEST_F(AdNetworksTest, BannerNetworkRefusesRequestsBeforeItIsInitialised) {
    // Creating ads is allowed before initialisation; it is LoadAd that is refused.
    auto banner = networks().banner.CreateBanner(kUnitId, ads::AdSize::MediumRectangle(),
                                                 ads::AdPosition::kTop);
    auto ad = networks().banner.CreateInterstitial(kUnitId);
    banner->LoadAd({});
    ad->LoadAd({});
    // Gives a request that was accepted after all the time to load, so the checks below would
    // notice it.
    Frames(1);
    EXPECT_FALSE(banner->loaded());
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(Logged("Ads: banner/interstitial failed: not initialised"));
}

TEST_F(AdNetworksTest, BannerHiddenBeforeItLoadsStaysHiddenUntilShown) {
    auto banner = RequestBanner(networks());
    // Hidden while the request is still waiting. Loading must not undo that: the banner becomes
    // loaded but stays invisible until Show.
    banner->Hide();
    Frames(1);
    EXPECT_TRUE(banner->loaded());
    EXPECT_FALSE(banner->visible());
    banner->Show();
    EXPECT_TRUE(banner->visible());
    banner->Hide();
    EXPECT_FALSE(banner->visible());
}

TEST_F(AdNetworksTest, PlacementInterstitialRaisesItsEventsInOrder) {
    auto ad = networks().placement.CreateInterstitial(kPlacementId);
    // The list's type comes from its first pair, and the others convert to it, so an event added
    // here must have the same type as OnLoaded.
    for (auto [event, name] : {std::pair{&ad->OnLoaded, "loaded"},
                               {&ad->OnFailed, "failed"},
                               {&ad->OnImpression, "impression"},
                               {&ad->OnClosed, "closed"}})
        recorder_->Listen(*event, name);
    ad->Load();
    Frames(1);
    ad->Show();
    // Turned off only after the first ad was loaded and shown, so the same object goes through
    // success and then failure. Its second Load adds "failed: no fill" as the fourth and last
    // event.
    networks().SetFill(ads::Network::kPlacement, false);
    ad->Load();
    Frames(1);
    EXPECT_EQ(recorder_->events,
              (std::vector<std::string>{"loaded", "impression", "closed", "failed: no fill"}));
}

TEST_F(AdNetworksTest, HandlersOfADestroyedComponentAreSkipped) {
    Object* other = world().CreateObject("Other");
    auto* gone = other->AddComponent<AdEventRecorder>();
    auto ad = RequestInterstitial(networks());
    // The component to be destroyed listens first, so skipping its handler must still let the one
    // after it run.
    gone->Listen(ad->OnAdClosed, "closed");
    recorder_->Listen(ad->OnAdClosed, "closed");
    world().Destroy(other);
    // Answers the ad's request and also lets the destruction take effect before the event is
    // raised.
    Frames(1);
    ad->Show();
    // No frame runs after Show: with the engine's default presenter the ad closes before Show
    // returns.
    EXPECT_EQ(recorder_->events, std::vector<std::string>{"closed"});
}

TEST_F(AdNetworksTest, AnAdGoesWithTheObjectItIsRegisteredWith) {
    Object* holder = world().CreateObject("Holder");
    auto ad = RequestInterstitial(networks());
    // Ties the ad's life to the holder. The test never destroys the ad itself, so its end below
    // comes from the holder's.
    ad->Register(*holder);
    Frames(1);
    EXPECT_TRUE(ad->IsLoaded());
    world().Destroy(holder);
    Frames(2);
    EXPECT_FALSE(ad);
}

TEST_F(AdNetworksTest, AnAdDestroyedInItsOwnClosedHandlerLastsUntilTheNextFrame) {
    auto ad = RequestInterstitial(networks());
    std::string seen;
    ad->OnAdClosed.Add(*recorder_, [&](ads::BannerInterstitial& sender, const ads::AdEventArgs&) {
        // Destroying is put off to the next frame, so the sender can still be read on the next
        // line and by the code that raised the event.
        sender.Destroy();
        seen = sender.label();  // still there while its handler runs
    });
    Frames(1);
    ad->Show();
    EXPECT_EQ(seen, "banner/interstitial");
    EXPECT_TRUE(ad);
    // Gone in two steps: right after the show the ad exists but is spent, and one frame later the
    // Ref tests false.
    EXPECT_FALSE(ad->IsLoaded());
    Frames(1);
    EXPECT_FALSE(ad);
}

// Keeps each ad open until the test closes it, as the window's card does.
class HoldingPresenter : public ads::AdPresenter {
public:
    // Keeps a reference to the test's own variable because the networks take over the presenter,
    // leaving the test no other way to reach the callback. Present must run only while that
    // variable exists.
    explicit HoldingPresenter(std::function<void()>& close) : close_(close) {}
    void Present(const std::string&, std::function<void()> closed) override {
        // Replaces the callback of the ad before, so only the latest ad can be closed through the
        // variable.
        close_ = std::move(closed);
    }

private:
    std::function<void()>& close_;
};

TEST_F(AdNetworksTest, APresenterClosesTheAdWhenThePlayerDoes) {
    std::function<void()> close;
    networks().SetPresenter(std::make_unique<HoldingPresenter>(close));
    auto first = RequestInterstitial(networks());
    // Needs no Initialize of its own, as the helper above has already initialised the same
    // network.
    auto second = networks().banner.CreateInterstitial(kUnitId);
    second->LoadAd({});
    recorder_->Listen(first->OnAdClosed, "first closed");
    recorder_->Listen(second->OnAdClosed, "second closed");
    Frames(1);

    first->Show();
    // A show is counted when the ad opens, not when it closes.
    EXPECT_EQ(networks().shown().count, 1);
    EXPECT_TRUE(recorder_->events.empty());
    // Runs the callback of the first ad. It has to happen before the second Show, which overwrites
    // `close`.
    close();
    EXPECT_EQ(recorder_->events, std::vector<std::string>{"first closed"});

    // An ad destroyed while its card is up raises nothing when the card closes.
    second->Show();
    second->Destroy();
    // Calls back into an ad that has been destroyed since it opened. The callback must cope with
    // that, and the list must still hold only the first ad's event.
    close();
    EXPECT_EQ(recorder_->events, std::vector<std::string>{"first closed"});
}

}  // namespace
}  // namespace hs::testing
