// Reading animation data: the shipped files, and files refused with a reason.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/anim/animation_set.h"

namespace hs::testing {

// Checks the reader of animation data from two sides: files on disk through AnimationSet::Load and
// short texts through AnimationSet::Parse. Both give a set, or none with a reason in `error`. The
// shipped files are found by listing the assets' anim folder, so a new one is covered without a
// change here. The refused texts come from a table, and a last test pins down a set that has clips
// but no states.
TEST(AnimationSetTest, ShippedFilesLoad) {
    int files = 0;
    for (auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(HEARTHSIDE_ASSETS_DIR) / "anim")) {
        // Other files in the folder are passed over. The whole double ending is compared, since
        // the path's extension alone would be just ".json".
        if (!entry.path().string().ends_with(".anim.json")) continue;
        ++files;
        std::string error;
        auto set = AnimationSet::Load(entry.path(), error);
        EXPECT_TRUE(set) << error;
    }
    // Without this, a folder holding no matching file would pass with nothing checked.
    EXPECT_GT(files, 0);
}

namespace {

struct BadCase {
    const char* text;
    const char* error;
};

// Each differs from a good file in one place.
const BadCase kBad[] = {
    {R"({"clips": []})", "clips: expected a list of clips"},
    {R"({"clips": [{"name": "a", "length": 0}]})",
     "clips[0].length: expected a number of at least 0.001"},
    {R"({"clips": [{"name": "a", "length": 1}, {"name": "a", "length": 1}]})",
     "clips[1].name: \"a\" is declared twice"},
    {R"({"clips": [{"name": "state", "length": 1}]})", "clips[0].name: \"state\" is reserved"},
    {R"({"clips": [{"name": "a", "length": 1}], "flags": ["walk", "walk"]})",
     "flags[1]: \"walk\" is declared twice"},
    {R"({"clips": [{"name": "a", "length": 1}], "states": [{"name": "A", "clip": "b"}], "defaultState": "A"})",
     "states[0]: no clip \"b\""},
    {R"({"clips": [{"name": "a", "length": 1}], "states": [{"name": "a"}], "defaultState": "B"})",
     "defaultState: no state \"B\""},
    {R"({"clips": [{"name": "a", "length": 1}], "states": [{"name": "a"}]})",
     "file: missing \"defaultState\""},
    {R"({"clips": [{"name": "a", "length": 1}], "flags": ["f"], "states": [{"name": "a"}], "defaultState": "a",
         "transitions": [{"from": "a", "to": "a", "when": {"g": true}}]})",
     "transitions[0].when: no flag \"g\""},
    {R"({"clips": [{"name": "a", "length": 1}], "states": [{"name": "a"}], "defaultState": "a",
         "transitions": [{"from": ["a", "x"], "to": "a"}]})",
     "transitions[0].from[1]: no state \"x\""},
    {R"({"clips": [{"name": "a", "length": 1}], "transitions": []})",
     "transitions and defaultState need states"},
};

}  // namespace

class AnimationSetBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(AnimationSetBadTest, IsRefusedWithItsReason) {
    std::string error;
    EXPECT_FALSE(AnimationSet::Parse(GetParam().text, error));
    // The whole message is compared, so its wording and the place it names are both fixed. Places
    // count from zero: the second of two clips named "a" is reported as clips[1].name, and the
    // unknown "x" in ["a", "x"] as transitions[0].from[1].
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Files, AnimationSetBadTest, ::testing::ValuesIn(kBad));

TEST(AnimationSetTest, AClipSetNeedsNoStates) {
    std::string error;
    auto set =
        AnimationSet::Parse(R"({"clips": [{"name": "idle", "length": 2, "loop": true}]})", error);
    ASSERT_TRUE(set) << error;
    // A set without states has no default state, and -1 says so. Code that uses it as an index has
    // to check first, because 0 is a real position, as the clip found below shows.
    EXPECT_EQ(set->defaultState, -1);
    EXPECT_EQ(set->FindClip("idle"), 0);
}

}  // namespace hs::testing
