// Outfit and colour numbers index authored arrays: a number with no entry is
// refused (the engine logs the error) and changes nothing. In builds with
// developer keys, the two keys put on the player's outfits while held.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "../platform/engine_fixture.h"
#include "economy/in_app_purchase.h"
#include "platform/render/character_figure.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/prefs_store.h"
#include "player/outfits/car_colors.h"
#include "player/outfits/player_texture.h"
#include "player/outfits/texturing.h"

namespace hs::testing {

// Checks which picture or colour ends up on the models after a change by number, by the shop's
// selection or by key. The three outfit components sit on one controller object and share two
// targets, a body with a figure and a part with a mesh. The tests therefore read the result from
// figure_ and mesh_, comparing picture pointers with a_ and b_. The shop's selection is
// class-wide, so it is set back to 0 around its use.
class OutfitsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteAsset("pictures/a.picture.json", "{}");
        WriteAsset("pictures/b.picture.json", "{}");
        std::string err;
        a_ = AssetCache::Get().Load<Picture>("pictures/a.picture.json", err);
        b_ = AssetCache::Get().Load<Picture>("pictures/b.picture.json", err);
        // A fatal failure here ends SetUp and keeps the test body from running, so no test works
        // with a null picture.
        ASSERT_TRUE(a_ && b_) << err;

        Object* body = world().CreateObject("Body");
        figure_ = body->AddComponent<CharacterFigure>();
        Object* part = world().CreateObject("Part");
        mesh_ = part->AddComponent<MeshRenderer>();

        Object* controller = world().CreateObject("Outfits");
        outfits_ = controller->AddComponent<Texturing>();
        outfits_->fatherUpperBody = outfits_->fatherLowerBody = part;
        outfits_->fatherBody = outfits_->SonBody = outfits_->DaugtherBody = body;
        // Two entries in each list make 0 and 1 the valid numbers: 2 is the first past the end and
        // -1 the last before the start.
        outfits_->fatherCoat = outfits_->fatherPant = outfits_->fatherWaistcoat = {a_, b_};
        outfits_->Son = outfits_->Daughter = {a_, b_};
        player_ = controller->AddComponent<PlayerTexture>();
        // One model with one picture per outfit list, so a shop selection of 1 finds no entry.
        player_->Player = {body};
        player_->tex1 = {a_};
        player_->tex2 = {b_};
        colours_ = controller->AddComponent<CarColors>();
        // Red is number 0 and blue number 1; the refusal test looks for red.
        colours_->mat = {Material{{1, 0, 0}}, Material{{0, 0, 1}}};
        colours_->LamboModel = part;
        InAppPurchase::ID = 0;
        Frames(1);
    }

    const Picture* a_ = nullptr;
    const Picture* b_ = nullptr;
    CharacterFigure* figure_ = nullptr;
    MeshRenderer* mesh_ = nullptr;
    Texturing* outfits_ = nullptr;
    PlayerTexture* player_ = nullptr;
    CarColors* colours_ = nullptr;
};

TEST_F(OutfitsTest, ANumberWithoutAnEntryIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"father 2", [&] { outfits_->FatherTextureChange(2); }},
        {"son -1", [&] { outfits_->SonTextureChange(-1); }},
        {"daughter 2", [&] { outfits_->DaughterTextureChange(2); }},
        {"all, daughter 5", [&] { outfits_->AllModelTexturesChange(0, 0, 5); }},
        {"car colour 2", [&] { colours_->ChangeMaterial(2); }},
        {"player with no outfit at the shop's selection",
         [&] {
             // Set inside the call because the loop puts the selection back to 0 just before it.
             InAppPurchase::ID = 1;
             player_->Texture2();
         }},
    };
    for (const Case& c : cases) {
        // Every case starts from entry 0 throughout, so the checks below compare with a known
        // state whatever the case before did.
        outfits_->AllModelTexturesChange(0, 0, 0);
        colours_->ChangeMaterial(0);
        InAppPurchase::ID = 0;
        // The case's name is added to each message, since all the cases share these lines.
        EXPECT_THROW(c.call(), std::out_of_range) << c.what;
        EXPECT_EQ(figure_->outfit.picture, a_) << c.what;
        EXPECT_EQ(mesh_->material.color, Vec3(1, 0, 0)) << c.what;
        // A refused colour must not be stored either: after the call with 2, the saved number
        // still reads 0.
        EXPECT_EQ(engine().prefs().GetInt("color"), 0) << c.what;
    }
    // The last case leaves the selection at 1, and the value outlives this test's objects.
    InAppPurchase::ID = 0;
}

TEST_F(OutfitsTest, TheBoundFormOfAllModelTexturesChangeTakesExactlyThreeNumbers) {
    outfits_->AllModelTexturesChangeBound({1, 1, 1});
    EXPECT_EQ(mesh_->material.picture, b_);
    EXPECT_THROW(outfits_->AllModelTexturesChangeBound({0, 0}), std::invalid_argument);
    // Still the picture of entry 1: had the two zeros been applied before the refusal, a_ would be
    // here.
    EXPECT_EQ(mesh_->material.picture, b_);
}

#if HEARTHSIDE_DEV_KEYS
TEST_F(OutfitsTest, DeveloperKeysPutOnTheOutfitsWhileHeld) {
    Input& input = engine().input();
    // A key set down stays down until it is set up again, so F9 is held through the rest of the
    // test.
    input.SetKey(input.Key("F9"), true);
    Frames(1);
    EXPECT_EQ(figure_->outfit.picture, a_);
    input.SetKey(input.Key("F10"), true);
    Frames(1);
    EXPECT_EQ(figure_->outfit.picture, b_);  // both held: the second wins
    input.SetKey(input.Key("F10"), false);
    Frames(1);
    // F9 was not pressed anew, so a_ can only come back if a held key acts on later frames too,
    // not just on the one where it goes down.
    EXPECT_EQ(figure_->outfit.picture, a_);
}
#endif

}  // namespace hs::testing
