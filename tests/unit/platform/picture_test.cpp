// Picture files: PNG files by their signature and our own descriptors, each
// bad one refused with its reason; and an image's picture set from scene data.
#include "platform/ui/picture.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/ui/image.h"

namespace hs::testing {

// Checks how picture files are read, by writing bytes into the fixture's asset folder and loading
// them back through Picture::Load. Good files are compared field by field, and bad ones must yield
// no picture and an error with the reason and the file's path. The last test takes the other way
// in, setting an Image's picture through its registered field, as scene data would.
class PictureTest : public EngineFixture {
protected:
    // Writes the bytes first and then loads the same path, so a test can state a file and its
    // outcome in one call. A refused file gives a null pointer and leaves the reason in `error`.
    std::unique_ptr<Picture> Load(const std::string& path, const std::string& bytes,
                                  std::string& error) {
        WriteAsset(path, bytes);
        return Picture::Load(dir_ / "assets" / path, error);
    }
};

// The length is given because the text holds zero bytes; without it the string would end after the
// eight signature bytes. These 16 bytes carry no image data, yet they load, so loading does not
// decode the pixels.
const std::string kPngHead("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

TEST_F(PictureTest, ReadsPngsAndDescriptors) {
    std::string error;
    auto png = Load("pictures/icon.png", kPngHead, error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->source, Picture::Source::Png);
    EXPECT_EQ(png->file, dir_ / "assets" / "pictures/icon.png");

    // An empty object is a valid descriptor; the checks below pin the defaults, plain white and
    // solid.
    auto plain = Load("pictures/plain.picture.json", "{}", error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->source, Picture::Source::Descriptor);
    EXPECT_EQ(plain->color, Vec3(1, 1, 1));
    EXPECT_EQ(plain->pattern, Picture::Pattern::Solid);

    // The text holds a // comment on purpose: descriptors may be annotated, and the members after
    // the comment are still read.
    auto lock = Load("pictures/lock.picture.json",
                     R"({"color": [0.2, 0, 1], // a stand-in until the art comes
                         "pattern": "stripes", "label": "locked"})",
                     error);
    ASSERT_TRUE(lock) << error;
    EXPECT_EQ(lock->color, Vec3(0.2f, 0, 1));
    EXPECT_EQ(lock->pattern, Picture::Pattern::Stripes);
    EXPECT_EQ(lock->label, "locked");

    auto coin =
        Load("pictures/coin.picture.json", R"({"color": [1, 0.8, 0.2], "icon": "coins"})", error);
    ASSERT_TRUE(coin) << error;
    EXPECT_EQ(coin->icon, "coins");

    // A picture file beside a descriptor, captioned with its label.
    WriteAsset("pictures/story/garden.png", kPngHead);
    // The image name is resolved from the descriptor's own folder, not from the asset root. The
    // result counts as a PNG whose file is the image, while the label still comes from the
    // descriptor.
    auto banner = Load("pictures/story/garden.picture.json",
                       R"({"image": "garden.png", "label": "Garden Days"})", error);
    ASSERT_TRUE(banner) << error;
    EXPECT_EQ(banner->source, Picture::Source::Png);
    EXPECT_EQ(banner->file, dir_ / "assets" / "pictures/story/garden.png");
    EXPECT_EQ(banner->label, "Garden Days");
}

TEST_F(PictureTest, RefusesBadFilesWithAReason) {
    struct Case {
        const char* path;
        // A std::string and not a C string, since the PNG head contains zero bytes.
        std::string bytes;
        // A fragment looked for inside the error, so the rest of the wording may change freely.
        const char* reason;
    };
    // The syntax case shows how places are counted: in {"color": [1, 1, 1) the wrong bracket is
    // the 19th character, hence column 19.
    const Case cases[] = {
        {"bad/text.png", "not an image at all", "not a PNG file"},
        {"bad/short.png", kPngHead.substr(0, 5), "not a PNG file"},
        {"bad/syntax.picture.json", R"({"color": [1, 1, 1)", "line 1, column 19: syntax error"},
        {"bad/array.picture.json", "[1, 2, 3]", "must be an object"},
        {"bad/two.picture.json", R"({"color": [1, 1]})", "\"color\" must be three numbers"},
        {"bad/texts.picture.json", R"({"color": ["red", 0, 0]})",
         "\"color\" must be three numbers"},
        {"bad/bright.picture.json", R"({"color": [2, 0, 0]})", "within 0 and 1"},
        {"bad/pattern.picture.json", R"({"pattern": "dots"})", "\"pattern\" must be"},
        {"bad/label.picture.json", R"({"label": 3})", "\"label\" must be a text"},
        {"bad/icon.picture.json", R"({"icon": "unicorn"})",
         "\"icon\" must name one of the skin's icons"},
        {"bad/typo.picture.json", R"({"colour": [1, 1, 1]})", "unknown key \"colour\""},
        {"bad/picture.jpg", "\xff\xd8\xff", "a .png file or a .picture.json"},
        {"bad/missing.picture.json", R"({"image": "missing.png"})", "cannot read"},
        {"bad/away.picture.json", R"({"image": "../levels/level00.png"})", "beside the descriptor"},
        {"bad/kind.picture.json", R"({"image": "photo.jpg"})", "beside the descriptor"},
        {"bad/hidden.picture.json", R"({"image": ".png"})", "beside the descriptor"},
        {"bad/linked.picture.json", R"({"image": "linked.png"})",
         "\"linked.png\" leads outside the descriptor's folder"},
    };
    // A link beside the descriptor to a picture outside the assets.
    WriteAsset("../elsewhere.png", kPngHead);
    // The folder must exist before the link can be made in it, and the loop that writes the other
    // files there runs later.
    std::filesystem::create_directories(dir_ / "assets" / "bad");
    // The link's name looks like a plain file beside the descriptor, so it can be refused only by
    // following where it leads.
    std::filesystem::create_symlink(dir_ / "elsewhere.png", dir_ / "assets" / "bad" / "linked.png");
    for (const Case& k : cases) {
        std::string error;
        EXPECT_FALSE(Load(k.path, k.bytes, error)) << k.path;
        EXPECT_NE(error.find(k.reason), std::string::npos) << k.path << ": " << error;
        EXPECT_NE(error.find(std::string(k.path)), std::string::npos)
            << "names the file: " << error;
    }
}

TEST_F(PictureTest, ImagePictureComesFromAnAssetReference) {
    WriteAsset("pictures/ui-test-bar.picture.json", R"({"pattern": "checker"})");
    auto* image = world().CreateObject("Bar")->AddComponent<Image>();
    const FieldInfo* field = image->classInfo().FindField("picture");
    ASSERT_NE(field, nullptr);
    // The setter answers with an error text, empty when the picture was loaded and assigned.
    ASSERT_EQ(field->set(image, Value(AssetRef{"", "pictures/ui-test-bar.picture.json"})), "");
    ASSERT_NE(image->picture, nullptr);
    EXPECT_EQ(image->picture->pattern, Picture::Pattern::Checker);
    EXPECT_NE(field->set(image, Value(AssetRef{"", "pictures/missing.png"})), "");
    // A failed set leaves the earlier picture in place.
    EXPECT_EQ(image->picture->path, "pictures/ui-test-bar.picture.json");
}

}  // namespace hs::testing
