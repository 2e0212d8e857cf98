// PlayerSlider: the walking sliders aimed at the father the shop chose, and
// the forward/back slider standing him still when it is let go.
#include "player/player_slider.h"

#include <gtest/gtest.h>

#include "economy/in_app_purchase.h"
#include "platform/ui/slider.h"
#include "player/player_rotate.h"
#include "player_fixture.h"

namespace hs::testing {

class PlayerSliderTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        InAppPurchase::ID = 2;
        GameManager* gm = Controller(0);
        for (const char* name : {"Father0", "Father1", "Father2"}) {
            Object* father = Build(name, {0, 0, 0}, [&](Object& o) { AddAnimator(o); });
            gm->Player.emplace_back(father);
        }
        chosen_ = gm->Player[2].get();
        Build("Walk", {0, 0, 0}, [&](Object& o) {
            walk_ = o.AddComponent<Slider>();
            walk_->value = 0.5f;
            control_ = o.AddComponent<PlayerControl>();
            link_ = o.AddComponent<PlayerSlider>();
        });
        Build("Turn", {0, 0, 0}, [&](Object& o) {
            o.AddComponent<Slider>()->value = 0.5f;
            rotate_ = o.AddComponent<PlayerRotate>();
            o.AddComponent<PlayerSlider>();
        });
        Frames(1);
    }
    void TearDown() override {
        InAppPurchase::ID = 0;
        PlayerFixture::TearDown();
    }
    Animator& legs() { return *chosen_->GetComponent<Animator>(); }

    Object* chosen_ = nullptr;
    Slider* walk_ = nullptr;
    PlayerControl* control_ = nullptr;
    PlayerRotate* rotate_ = nullptr;
    PlayerSlider* link_ = nullptr;
};

TEST_F(PlayerSliderTest, AimsBothSlidersAtTheChosenFather) {
    EXPECT_EQ(control_->CurrentPlayer.get(), chosen_);
    EXPECT_EQ(rotate_->CurrentPlayer.get(), chosen_);
}

// At the centre PlayerControl leaves the flags alone: letting go is what stops him.
TEST_F(PlayerSliderTest, LettingGoCentresTheSliderAndStandsHimStill) {
    for (float pushed : {0.9f, 0.1f}) {
        SCOPED_TRACE(pushed);
        walk_->value = pushed;
        Frames(1);
        ASSERT_TRUE(legs().GetBool("walk") || legs().GetBool("back"));
        legs().SetBool("run", true);  // W in run mode, say
        link_->LetGo();
        EXPECT_FLOAT_EQ(walk_->value, 0.5f);
        Frames(5);
        for (const char* flag : {"walk", "back", "run"}) EXPECT_FALSE(legs().GetBool(flag)) << flag;
    }
}

}  // namespace hs::testing
