// A rendered view cut to a picture's shape and scaled down, and blank
// pictures told from ones with something in them; and the pictures the
// game's scenes show: each PNG they name exists, decodes and is not blank.
#include "platform/render/picture_fit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace hs::testing {

namespace {

// A view whose left half is black and right half white.
Pixels HalfAndHalf(int w, int h) {
    Pixels px;
    px.Fill(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) px.Set(x, y, Vec3(1));
    return px;
}

uint8_t Red(const Pixels& px, int x, int y) {
    return px.rgba[(size_t(y) * size_t(px.width) + size_t(x)) * 4];
}

}  // namespace

TEST(PictureFitTest, CutsTheMiddleToShapeAndAveragesDown) {
    // 8 x 4 to a square: the middle 4 x 4 (columns 2..5), two black, two white.
    Pixels square = FitPicture(HalfAndHalf(8, 4), 2, 2);
    ASSERT_EQ(square.width, 2);
    ASSERT_EQ(square.height, 2);
    EXPECT_EQ(Red(square, 0, 0), 0);
    EXPECT_EQ(Red(square, 1, 1), 255);

    // Down to one pixel across the whole view: the mean grey.
    Pixels one = FitPicture(HalfAndHalf(4, 4), 1, 1);
    EXPECT_NEAR(Red(one, 0, 0), 128, 1);

    // Up: pixels repeat, the halves stay apart.
    Pixels up = FitPicture(HalfAndHalf(2, 2), 4, 4);
    EXPECT_EQ(Red(up, 1, 2), 0);
    EXPECT_EQ(Red(up, 2, 2), 255);
}

TEST(PictureFitTest, BlankIsOneColourWithinAFewLevels) {
    Pixels flat;
    flat.Fill(16, 9, 40, 90, 200);
    EXPECT_TRUE(IsBlank(flat));
    flat.rgba[20 * 4 + 1] = 95;  // dithering
    EXPECT_TRUE(IsBlank(flat));
    flat.rgba[30 * 4 + 2] = 120;  // a blue-less spot
    EXPECT_FALSE(IsBlank(flat));
    EXPECT_FALSE(IsBlank(HalfAndHalf(4, 4)));
    EXPECT_TRUE(IsBlank(Pixels{}));
}

static std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ScenePicturesTest, EveryPngAScenePartNamesExistsAndIsNotBlank) {
    const std::filesystem::path assets = HEARTHSIDE_ASSETS_DIR;
    const std::regex named("\"(pictures/[^\"]+\\.png)\"");
    std::set<std::string> pictures;
    for (const char* folder : {"scenes", "templates"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            const std::string s = ReadText(entry.path());
            for (std::sregex_iterator m(s.begin(), s.end(), named), end; m != end; ++m)
                pictures.insert((*m)[1]);
        }
    // And the picture files that descriptors caption (the win panel's banners).
    const std::regex captioned("\"image\"\\s*:\\s*\"([^\"]+)\"");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "pictures")) {
        if (!entry.path().string().ends_with(".picture.json")) continue;
        const std::string s = ReadText(entry.path());
        for (std::sregex_iterator m(s.begin(), s.end(), captioned), end; m != end; ++m)
            pictures.insert(
                (entry.path().parent_path().lexically_relative(assets) / (*m)[1].str()).string());
    }
    // The level cards, the portraits and the shop's cars at least.
    EXPECT_GE(pictures.size(), 20u + 5u + 3u);
    for (const std::string& picture : pictures) {
        SCOPED_TRACE(picture);
        std::string error;
        auto px = LoadPng(assets / picture, error);
        ASSERT_TRUE(px) << error;
        EXPECT_FALSE(IsBlank(*px));
    }
}

}  // namespace hs::testing
