// Asset paths stay inside their folder: a table of paths, each accepted or
// refused with its reason, checked against the folder itself and against a
// link to it (the build tree links the assets folder beside the game).
#include "platform/core/asset_path.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace hs::testing {

// Builds a scratch tree of real files and links under the system's temporary folder, then runs one
// table of paths through AssetPathIn from three spellings of the same root. SetUp makes the tree
// afresh and TearDown removes it, so the table relies on the links SetUp lays down. A refusal is
// judged by the text left in the error string.
class AssetPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("hs-asset-path-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "assets" / "scenes");
        std::ofstream(dir_ / "assets" / "scenes" / "in.json") << "{}";
        std::ofstream(dir_ / "outside.json") << "{}";
        std::filesystem::create_directory_symlink(dir_ / "assets" / "scenes",
                                                  dir_ / "assets" / "linked");
        std::filesystem::create_symlink(dir_ / "assets" / "scenes" / "in.json",
                                        dir_ / "assets" / "link_in.json");
        std::filesystem::create_symlink(dir_ / "outside.json", dir_ / "assets" / "link_out.json");
        // A link back to the folder above: "up/outside.json" escapes through it, while
        // "up/assets/scenes/in.json" leaves and comes back in. It also makes the tree a cycle.
        std::filesystem::create_directory_symlink(dir_, dir_ / "assets" / "up");
        std::filesystem::create_directory_symlink(dir_ / "assets", dir_ / "assets_link");
    }
    // remove_all deletes links without following them, so the cycle through "up" does no harm.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(AssetPathTest, AcceptsPathsInsideAndRefusesTheRest) {
    struct Case {
        // A std::string, since one case carries a NUL in the middle: 14 characters, the NUL and 19
        // more make its 34.
        std::string path;
        const char* refusal;  // nullptr: accepted
    };
    const Case cases[] = {
        {"scenes/in.json", nullptr},
        {"scenes/../scenes/in.json", nullptr},
        {"scenes/none.json", nullptr},  // missing, but inside: reading it fails later
        {"linked/in.json", nullptr},
        {"link_in.json", nullptr},
        {"../outside.json", "leads outside the assets folder"},
        {"scenes/../../outside.json", "leads outside the assets folder"},
        {"none/../../outside.json", "leads outside the assets folder"},
        {"../assets_sibling/x.json", "leads outside the assets folder"},
        {(dir_ / "outside.json").string(), "is absolute"},
        {(dir_ / "assets" / "scenes" / "in.json").string(), "is absolute"},
        {"link_out.json", "leads outside the assets folder"},
        {"up/outside.json", "leads outside the assets folder"},
        {"up/assets/scenes/in.json", nullptr},
        {"", "an asset path is empty"},
        {std::string("scenes/in.json\0/../../outside.json", 34), "holds a NUL character"},
    };
    // The real folder, a link to it, and the folder with a trailing separator.
    for (const auto& root : {dir_ / "assets", dir_ / "assets_link", dir_ / "assets" / ""}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(root.string() + " + \"" + c.path + "\"");
            std::string error;
            std::optional<std::filesystem::path> file = AssetPathIn(root, c.path, error);
            if (!c.refusal) {
                ASSERT_TRUE(file) << error;
                // Root and path come back joined as given: "scenes/../scenes/in.json" keeps its
                // dots and links stay unresolved.
                EXPECT_EQ(*file, root / c.path);
            } else {
                EXPECT_FALSE(file);
                EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
            }
        }
    }
}

}  // namespace hs::testing
