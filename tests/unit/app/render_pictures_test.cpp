// The list of picture shots: read whole, and each bad entry refused with its
// reason, a picture that would land outside the pictures folder among them.
#include "app/render_pictures.h"

#include <gtest/gtest.h>

#include <fstream>

namespace hs::testing {

// Writes small lists of picture shots to temporary files and reads them back with
// ReadPictureShots. A good list must come back whole and in order, with each picture path also
// joined to the pictures folder. A bad one must give no result and an error text that holds the
// reason. Both tests go through Write, which returns the path to read.
class PictureShotsTest : public ::testing::Test {
protected:
    // Need not exist: only the paths are checked.
    const std::filesystem::path kPictures = std::filesystem::temp_directory_path() / "pictures";

    // The file is named after the running test, so tests run side by side do not share one. A
    // second call in the same test replaces the text, so each file must be read before the next is
    // written.
    std::filesystem::path Write(const std::string& text) {
        auto file = std::filesystem::temp_directory_path() /
                    (std::string("shots-") +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(PictureShotsTest, ReadsEachShot) {
    std::string error;
    // The list opens with a comment line, which plain JSON does not allow; the reader must accept
    // it.
    auto shots = ReadPictureShots(Write(R"(// the cards
        {"shots": [{"script": "a.scn", "picture": "levels/a.png", "size": [320, 180]},
                   {"script": "b.scn", "picture": "b.png", "size": [64, 64]}]})"),
                                  kPictures, error);
    ASSERT_TRUE(shots) << error;
    ASSERT_EQ(shots->size(), 2u);
    EXPECT_EQ((*shots)[0].script, "a.scn");
    EXPECT_EQ((*shots)[0].picture, "levels/a.png");
    EXPECT_EQ((*shots)[0].file, kPictures / "levels/a.png");
    EXPECT_EQ((*shots)[0].width, 320);
    EXPECT_EQ((*shots)[1].height, 64);
}

TEST_F(PictureShotsTest, RefusesBadShots) {
    struct Case {
        const char* shot;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"picture": "a.png", "size": [8, 8]})", "\"script\" must be a file name"},
        {R"({"script": "a.scn", "size": [8, 8]})", "\"picture\" must be a file name"},
        {R"({"script": "a.scn", "picture": "a.jpg", "size": [8, 8]})", "must name a .png file"},
        {R"({"script": "a.scn", "picture": "/tmp/a.png", "size": [8, 8]})", "is absolute"},
        {R"({"script": "a.scn", "picture": "../scenes/a.png", "size": [8, 8]})",
         "leads outside the pictures folder"},
        {R"({"script": "a.scn", "picture": "a.png", "size": [8]})", "two whole numbers"},
        {R"({"script": "a.scn", "picture": "a.png", "size": [0, 8]})", "must be within 1 and"},
        {R"({"script": "a.scn", "picture": "a.png", "size": [8, 99999]})", "must be within 1 and"},
    };
    // Each row spoils one thing in an otherwise complete shot, so the reason found belongs to that
    // fault.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        std::string error;
        EXPECT_FALSE(ReadPictureShots(Write(std::string(R"({"shots": [)") + c.shot + "]}"),
                                      kPictures, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The only shot in the list has index 0, and the error must name it.
        EXPECT_NE(error.find("shot 0"), std::string::npos) << error;
    }
    std::string error;
    // The key is "shot", not "shots", so the list itself is missing and no index can be named.
    EXPECT_FALSE(ReadPictureShots(Write(R"({"shot": []})"), kPictures, error));
    EXPECT_NE(error.find("\"shots\" must be a list"), std::string::npos) << error;
}

}  // namespace hs::testing
