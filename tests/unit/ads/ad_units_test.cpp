// The ad settings file: the game's own file passes, and a file with a setting
// missing, unknown, or out of its form is refused with the setting named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "ads/ad_units.h"
#include "ads_fixture.h"

namespace {

// Puts settings text through AdUnits::Load and checks the values that come out or the reason for
// refusal. Read is the common path: it writes a text to a temporary file of the test's own and
// loads that. All refusal cases but the broken JSON one take this good text and alter one setting
// through Changed, so the text must itself stay valid or they could be refused for another reason.
// Its layout counts too, because Changed relies on one setting per line and on values without
// commas. One test instead loads the file from the game's assets.
const char* kGood = R"({
  "BUNDLE_ID": "com.example.game",
  "VIDEO_GAME_ID": "1234567",
  "BANNER_APP_ID": "bnet-pub-1111222233334444~5555666677",
  "BANNER_UNIT": "bnet-pub-1111222233334444/0000000001",
  "SUCCESS_BANNER_UNIT": "bnet-pub-1111222233334444/0000000002",
  "INTERSTITIAL_UNIT": "bnet-pub-1111222233334444/0000000003",
  "PLACEMENT_ID": "111122223333444_555566667777888",
  "PUBLISHER_NAME": "ExampleStudio"
})";

// The good file with one `"KEY": value` replaced by `with`; an empty
// `with` drops that setting (any but the last).
std::string Changed(const std::string& key, const std::string& with) {
    // The key is searched with both its quotes, so BANNER_UNIT is not found inside
    // "SUCCESS_BANNER_UNIT". A key that is not in the text makes the erase or replace below throw
    // std::out_of_range.
    std::string text = kGood;
    size_t at = text.find("\"" + key + "\"");
    // Erases up to and including the line's end, so the setting's comma goes with it. Dropping the
    // last setting would leave the comma of the line before it and break the JSON.
    if (with.empty()) return text.erase(at, text.find('\n', at) + 1 - at);
    // Stops before the comma or line end, which stays in place. `with` may therefore hold several
    // settings, as the Unknown case does to slip BANNER in after PUBLISHER_NAME.
    return text.replace(at, text.find_first_of(",\n", at) - at, with);
}

class AdUnitsTest : public hs::testing::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        std::random_device rd;
        // The random number keeps test processes running at the same time from sharing a file.
        file_ =
            std::filesystem::temp_directory_path() / ("hs-ads-" + std::to_string(rd()) + ".json");
    }
    void TearDown() override {
        // Removing a file that was never written is no error, which matters for the test that
        // loads only the game's file.
        std::filesystem::remove(file_);
        AdsTest::TearDown();
    }
    std::unique_ptr<AdUnits> Read(const std::string& text, std::string& error) {
        // The stream is a temporary, closed and flushed at the end of this statement, so Load sees
        // the whole text.
        std::ofstream(file_) << text;
        return AdUnits::Load(file_, error);
    }
    std::filesystem::path file_;
};

TEST_F(AdUnitsTest, TheGameFileIsAccepted) {
    std::string error;
    EXPECT_TRUE(AdUnits::Load(std::filesystem::path(HEARTHSIDE_ASSETS_DIR) / AdUnits::kFile, error))
        << error;
    // The ad manager's RateUs link is expected to end in the same id, so the two expectations
    // change together.
    EXPECT_EQ(AdUnits::Get().BUNDLE_ID, "com.hearthside.family");
}

TEST_F(AdUnitsTest, AGoodFileGivesEverySetting) {
    std::string error;
    auto units = Read(kGood, error);
    // Must stop the test here, since a null result is dereferenced below.
    ASSERT_TRUE(units) << error;
    EXPECT_EQ(units->VIDEO_GAME_ID, "1234567");
    EXPECT_EQ(units->INTERSTITIAL_UNIT, "bnet-pub-1111222233334444/0000000003");
    EXPECT_EQ(units->PUBLISHER_NAME, "ExampleStudio");
}

struct BadCase {
    const char* name;
    std::string text;
    const char* reason;
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class AdUnitsRefusalTest : public AdUnitsTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(AdUnitsRefusalTest, RefusedWithTheSettingNamed) {
    std::string error;
    EXPECT_FALSE(Read(GetParam().text, error));
    // Looks for the reason anywhere in the message, so a case may give only its start, as
    // "BANNER_UNIT: expected" does.
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Values are wrong in one respect each: the placement's second half has 14 digits against 15 in
// the good file, and the other account's unit keeps its form but starts with 9999 where the rest
// of the file has 1111.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdUnitsRefusalTest,
    ::testing::Values(
        BadCase{"NotJson", "{\"BUNDLE_ID\": ", "syntax error"},
        BadCase{"Missing", Changed("PLACEMENT_ID", ""), "missing setting PLACEMENT_ID"},
        BadCase{"Unknown", Changed("PUBLISHER_NAME", R"("PUBLISHER_NAME": "A", "BANNER": "x")"),
                "unknown setting \"BANNER\""},
        BadCase{"NotText", Changed("VIDEO_GAME_ID", R"("VIDEO_GAME_ID": 1234567)"),
                "VIDEO_GAME_ID: expected a text"},
        BadCase{"BundleNotReverseDomain", Changed("BUNDLE_ID", R"("BUNDLE_ID": "game")"),
                "BUNDLE_ID: expected a reverse-domain package name"},
        BadCase{"GameIdTooShort", Changed("VIDEO_GAME_ID", R"("VIDEO_GAME_ID": "123456")"),
                "VIDEO_GAME_ID: expected 7 digits"},
        BadCase{
            "AppIdWithSlash",
            Changed("BANNER_APP_ID", R"("BANNER_APP_ID": "bnet-pub-1111222233334444/5555666677")"),
            "BANNER_APP_ID: expected"},
        BadCase{"UnitWithoutPrefix",
                Changed("BANNER_UNIT", R"("BANNER_UNIT": "1111222233334444/0000000001")"),
                "BANNER_UNIT: expected"},
        BadCase{"UnitOfAnotherAccount",
                Changed("INTERSTITIAL_UNIT",
                        R"("INTERSTITIAL_UNIT": "bnet-pub-9999222233334444/0000000003")"),
                "INTERSTITIAL_UNIT: publisher account 9999222233334444 differs"},
        BadCase{"PlacementShortHalf",
                Changed("PLACEMENT_ID", R"("PLACEMENT_ID": "111122223333444_55556666777788")"),
                "PLACEMENT_ID: expected"},
        BadCase{"PublisherWithSpace",
                Changed("PUBLISHER_NAME", R"("PUBLISHER_NAME": "Example Studio")"),
                "PUBLISHER_NAME: expected"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
