// The ad manager: each placement's order of networks, the interstitials
// replaced after each closing, one manager across scene loads, its start-up,
// and its links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_units.h"
#include "ads/advertisement_manager.h"
#include "ads_fixture.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"

namespace hs::testing {
namespace {

// Runs the ad manager in small fixture scenes and reads back what the networks showed, what was
// logged and which links were opened. A test first sets which networks have ads, then StartUp
// loads the scene and runs the frames that answer the manager's requests, and then an operation is
// called. The switches come first because a request is answered by its network's switch and a
// failed one is not made again. Tables cover each operation's order of networks, the replacing of
// spent interstitials, and the links. The remaining tests look at the start-up log and at loading
// scenes over a living manager.
struct Fills {
    // The tables fill these in by position, so {false, true, true, true} turns off the banner
    // network alone. Changing the order of the fields would change the meaning of those rows
    // without a compile error.
    bool banner = true, video = true, location = true, placement = true;
    void Apply(ads::AdNetworks& networks) const {
        networks.SetFill(ads::Network::kBanner, banner);
        networks.SetFill(ads::Network::kVideo, video);
        networks.SetFill(ads::Network::kLocation, location);
        networks.SetFill(ads::Network::kPlacement, placement);
    }
};

class AdManagerTest : public AdsTest {
protected:
    // Loads `scene` and runs its start-up frame and the next, by which every
    // start-up request has been answered.
    AdvertisementManager& StartUp(const char* scene = "AdsFixture") {
        // An ASSERT cannot be used here, as it returns without a value and this method returns a
        // reference.
        EXPECT_TRUE(engine().LoadSceneNow(scene));
        Frames(2);
        AdvertisementManager* manager = AdvertisementManager::Get();
        // There is nothing to return a reference to without a manager. GoogleTest reports the
        // exception as a failure of the running test.
        if (!manager) throw std::runtime_error(std::string("no ad manager in ") + scene);
        return *manager;
    }
    // Calls an operation by its registered name, as a button or script does.
    static void Call(AdvertisementManager& m, const std::string& op) {
        const OpInfo* info = AdvertisementManager::StaticClass().FindOp(op);
        // Leaves only Call when the name is unknown, so the line below does not dereference null;
        // the calling test carries on to its own checks.
        ASSERT_NE(info, nullptr) << op;
        EXPECT_EQ(info->invoke(m, nullptr), "");
    }
};

struct PlacementCase {
    const char* name;
    const char* op;
    Fills fills;
    const char* shown;  // empty: nothing
    friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

// With no values given, every field keeps its default of true.
constexpr Fills kAll{};
constexpr Fills kNone{false, false, false, false};

class AdPlacementTest : public AdManagerTest,
                        public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(AdPlacementTest, ShowsTheFirstAvailableAdOfItsOrder) {
    const PlacementCase& c = GetParam();
    // Has to come before StartUp, whose frames settle the requests. Set afterwards, the switches
    // would not change which ads are loaded.
    c.fills.Apply(networks());
    AdvertisementManager& m = StartUp();
    Call(m, c.op);
    EXPECT_EQ(networks().shown().last, c.shown);
    // The count catches an operation that shows two ads, where the last name alone could still
    // look right. A row that names an ad expects one show, and a row without a name expects none.
    EXPECT_EQ(networks().shown().count, *c.shown ? 1 : 0);
}

// An operation's rows switch its networks off one after another, which spells out its order. For
// Combination1, all on gives the banner network's interstitial; without banner it is video;
// without video too, {false, false, true, true}, it is the placement, although location is also
// filled; only when the placement is off as well does location/home appear. Rows also show which
// networks are left out: Restart_Home has video and placement filled and still goes to location,
// and MainStart shows nothing without banner.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdPlacementTest,
    ::testing::Values(
        PlacementCase{"MainStart_Interstitial", "MainStart", kAll, "banner/interstitial"},
        PlacementCase{"MainStart_Nothing", "MainStart", {false, true, true, true}, ""},
        PlacementCase{"MainExit_Interstitial", "MainExit", kAll, "banner/interstitial"},
        PlacementCase{"MainExit_Home", "MainExit", {false, true, true, true}, "location/home"},
        PlacementCase{"MainExit_Nothing", "MainExit", kNone, ""},
        PlacementCase{"Restart_Interstitial", "Restart", kAll, "banner/interstitial"},
        PlacementCase{"Restart_Home", "Restart", {false, true, true, true}, "location/home"},
        PlacementCase{"Restart_Nothing", "Restart", kNone, ""},
        PlacementCase{"MainMenu_Video", "MainMenu", kAll, "video/video"},
        PlacementCase{
            "MainMenu_Default", "MainMenu", {true, false, true, true}, "location/default"},
        PlacementCase{"MainMenu_Nothing", "MainMenu", kNone, ""},
        PlacementCase{"StartInstuctions_Interstitial", "StartInstuctions", kAll,
                      "banner/interstitial"},
        PlacementCase{"StartInstuctions_Placement",
                      "StartInstuctions",
                      {false, true, true, true},
                      "placement/interstitial"},
        PlacementCase{"StartInstuctions_Home",
                      "StartInstuctions",
                      {false, true, true, false},
                      "location/home"},
        PlacementCase{"StartInstuctions_Nothing", "StartInstuctions", kNone, ""},
        PlacementCase{"Combination1_Interstitial", "Combination1", kAll, "banner/interstitial"},
        PlacementCase{
            "Combination1_Video", "Combination1", {false, true, true, true}, "video/video"},
        PlacementCase{"Combination1_Placement",
                      "Combination1",
                      {false, false, true, true},
                      "placement/interstitial"},
        PlacementCase{
            "Combination1_Home", "Combination1", {false, false, true, false}, "location/home"},
        PlacementCase{"Combination1_Nothing", "Combination1", kNone, ""},
        PlacementCase{"Combination2_Video", "Combination2", kAll, "video/video"},
        PlacementCase{"Combination2_Interstitial",
                      "Combination2",
                      {true, false, true, true},
                      "banner/interstitial"},
        PlacementCase{"Combination2_Placement",
                      "Combination2",
                      {false, false, true, true},
                      "placement/interstitial"},
        PlacementCase{
            "Combination2_Home", "Combination2", {false, false, true, false}, "location/home"},
        PlacementCase{"Combination2_Nothing", "Combination2", kNone, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Both interstitials are requested again when closed; until the new one has
// loaded, the placement falls back to its next network.
struct ReloadCase {
    const char* name;
    const char* op;
    Fills fills;
    const char* shown;
    friend void PrintTo(const ReloadCase& c, std::ostream* os) { *os << c.name; }
};

class AdReloadTest : public AdManagerTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(AdReloadTest, ReplacedAfterEachClosingWithAFallBackMeanwhile) {
    const ReloadCase& c = GetParam();
    // The Placement row keeps the banner network off, because StartInstuctions would otherwise
    // show that network's interstitial first.
    c.fills.Apply(networks());
    AdvertisementManager& m = StartUp();
    Call(m, c.op);
    EXPECT_EQ(networks().shown().last, c.shown);
    // No frame has run since the first show, so the replacement is requested but not answered, and
    // the operation moves on to location.
    Call(m, c.op);
    EXPECT_EQ(networks().shown().last, "location/home");
    // One frame is enough, as a request is answered on the frame after it is made.
    Frames(1);
    Call(m, c.op);
    EXPECT_EQ(networks().shown().last, c.shown);
    // Three calls, three shows: the ad, the fall-back, and the ad's replacement.
    EXPECT_EQ(networks().shown().count, 3);
}

INSTANTIATE_TEST_SUITE_P(Ads, AdReloadTest,
                         ::testing::Values(ReloadCase{"Interstitial", "Restart", kAll,
                                                      "banner/interstitial"},
                                           ReloadCase{"Placement",
                                                      "StartInstuctions",
                                                      {false, true, true, true},
                                                      "placement/interstitial"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManagerTest, AFailedInterstitialIsNotRequestedAgain) {
    networks().SetFill(ads::Network::kBanner, false);
    AdvertisementManager& m = StartUp();
    // The start-up request has already failed by now. Filling the network again and running three
    // frames would let a repeated request succeed and show up below.
    networks().SetFill(ads::Network::kBanner, true);
    Frames(3);
    // MainStart suits this check because it has no second network to fall back on, so a count of
    // zero means the interstitial is missing.
    m.MainStart();
    EXPECT_EQ(networks().shown().count, 0);
}

TEST_F(AdManagerTest, StartUpRequestsInItsOrderAndHidesTheSuccessBanner) {
    AdvertisementManager& m = StartUp();
    const AdUnits& u = AdUnits::Get();
    std::vector<std::string> requests;
    for (auto& line : AdLines())
        if (!line.ends_with(" loaded")) requests.push_back(line);
    // The whole list is compared, so an extra, missing or swapped line fails. The order is more
    // than style for the banner network, which refuses requests made before it is initialised. Ids
    // are taken from the settings, so new ids in the file need no change here.
    EXPECT_EQ(
        requests,
        (std::vector<std::string>{
            "Ads: video network initialised with " + u.VIDEO_GAME_ID,
            "Ads: video/video requested",
            "Ads: banner network initialised with " + u.BANNER_APP_ID,
            "Ads: banner requested for " + u.BANNER_UNIT + " (full width x adaptive, top)",
            "Ads: banner/interstitial requested for " + u.INTERSTITIAL_UNIT,
            "Ads: banner requested for " + u.SUCCESS_BANNER_UNIT + " (300 x 250, bottom left)",
            "Ads: location/home requested",
            "Ads: location/default requested",
            "Ads: placement/interstitial requested for " + u.PLACEMENT_ID,
        }));
    EXPECT_TRUE(m.bannerView->visible());
    // The success banner is requested at start-up with the others, so it is ready and only hidden.
    // Checking loaded() separates that from a banner that is invisible because its request failed.
    EXPECT_TRUE(m.successBannerView->loaded());
    EXPECT_FALSE(m.successBannerView->visible());
}

TEST_F(AdManagerTest, Combination1WritesItsLogLineEvenWhenNothingIsShown) {
    // With no network filled, Combination1 runs through its whole order without a show, and its
    // log line must still appear.
    networks().SetAllFill(false);
    AdvertisementManager& m = StartUp();
    m.Combination1();
    // Logged looks only at lines since this test's SetUp, so a line from an earlier test cannot
    // satisfy it.
    EXPECT_TRUE(Logged("add1"));
    EXPECT_EQ(networks().shown().count, 0);
}

TEST_F(AdManagerTest, NoManagerInASceneWithoutOne) {
    ASSERT_TRUE(engine().LoadSceneNow("AdsFixtureEmpty"));
    Frames(1);
    // Get is static, so this would also fail if it still returned a manager from an earlier test's
    // engine.
    EXPECT_EQ(AdvertisementManager::Get(), nullptr);
}

// The manager at a scene's root, and below a root that holds other objects:
// loading its scene again leaves the first manager alone, and of the second
// copy nothing is kept when the next scene comes.
class AdManagerSceneTest : public AdManagerTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(AdManagerSceneTest, LoadingItsSceneAgainKeepsOnlyTheFirstManager) {
    AdvertisementManager& first = StartUp(GetParam());
    // Takes the first name of the path: in "/Root/Child" the second slash is at 5, so 4 characters
    // from position 1 give "Root". For a manager at the root there is no second slash, and the
    // huge length that results is cut to the end of the string. The name is taken now for counting
    // roots later.
    const std::string root =
        first.object().Path().substr(1, first.object().Path().find('/', 1) - 1);
    ASSERT_TRUE(engine().LoadSceneNow(GetParam()));
    Frames(2);
    EXPECT_EQ(AdvertisementManager::Get(), &first);
    // Get returning the first manager does not rule out a second one living beside it, so the
    // world is searched as well.
    EXPECT_EQ(world().FindAll(AdvertisementManager::StaticClass(), true).size(), 1u);
    size_t bannerRequests = 0;
    // Adds one for each matching line. The prefix does not match "Ads: banner/interstitial
    // requested", so only the two banner views are counted; two start-ups would give four.
    for (auto& line : AdLines()) bannerRequests += line.starts_with("Ads: banner requested");
    EXPECT_EQ(bannerRequests, 2u) << "the second copy requested banners";

    // A scene without a manager shows what is carried over from the earlier loads: one root of the
    // remembered name for the first manager, where a surviving second copy would make it two.
    ASSERT_TRUE(engine().LoadSceneNow("AdsFixtureEmpty"));
    Frames(1);
    EXPECT_EQ(AdvertisementManager::Get(), &first);
    size_t kept = 0;
    for (Object* r : world().roots()) kept += r->name == root;
    EXPECT_EQ(kept, 1u);
    EXPECT_TRUE(first.bannerView->visible());
    // Being alive is not enough: the manager kept through two further scene loads must still hold
    // its loaded interstitial and be able to show it.
    first.Restart();
    EXPECT_EQ(networks().shown().last, "banner/interstitial");
}

// The nested scene matters because there the manager's root is another object, and that root is
// what has to survive exactly once.
INSTANTIATE_TEST_SUITE_P(Ads, AdManagerSceneTest,
                         ::testing::Values("AdsFixture", "AdsFixtureNested"));

struct LinkCase {
    const char* op;
    std::string link;
    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.op; }
};

class AdLinkTest : public AdManagerTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(AdLinkTest, OpensTheStoreLink) {
    AdvertisementManager& m = StartUp();
    Call(m, GetParam().op);
    // Must end the test when no link was opened, as back() on an empty list is undefined.
    ASSERT_FALSE(engine().openedLinks().empty());
    EXPECT_EQ(engine().openedLinks().back(), GetParam().link);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, AdLinkTest,
    ::testing::Values(LinkCase{"RateUs", "market://details?id=com.hearthside.family"},
                      LinkCase{"MoreGames", "market://search?q=pub:HearthsideStudio"}),
    [](const auto& info) { return std::string(info.param.op); });

}  // namespace
}  // namespace hs::testing
