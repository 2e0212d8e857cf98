// Root motion: a walking clip carries its figure forward while the Animator
// applies root motion, unless a move behaviour is steering the figure.
#include <gtest/gtest.h>

#include "../platform/engine_fixture.h"
#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/packages/third_person/move_behaviour.h"

namespace hs::testing {

class RootMotionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string error;
        set_ = AnimationSet::Load(std::filesystem::path(HEARTHSIDE_ASSETS_DIR) / "anim" / "person.anim.json", error);
        ASSERT_TRUE(set_) << error;
        figure_ = world().CreateObject("Figure");
        figure_->SetActive(false);
        animator_ = figure_->AddComponent<Animator>();
        animator_->controller = set_.get();
        figure_->SetEulerAngles({0, 90, 0});  // facing +x
    }
    // Walks for one second with the given set-up; returns how far +x it went.
    float WalkOneSecond() {
        figure_->SetActive(true);
        Frames(1);
        animator_->SetBool("walk", true);
        float start = figure_->position().x;
        Frames(60);
        return figure_->position().x - start;
    }
    std::unique_ptr<AnimationSet> set_;
    Object* figure_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(RootMotionTest, WalkCarriesTheFigureForward) {
    animator_->applyRootMotion = true;
    EXPECT_NEAR(WalkOneSecond(), 1.4f, 0.06f);
}

TEST_F(RootMotionTest, WithoutRootMotionTheFigureStays) {
    EXPECT_FLOAT_EQ(WalkOneSecond(), 0);
}

TEST_F(RootMotionTest, AnEnabledMoveBehaviourTakesTheMotionAndADisabledOneGivesItBack) {
    animator_->applyRootMotion = true;
    auto* move = figure_->AddComponent<MoveBehaviour>();
    EXPECT_FLOAT_EQ(WalkOneSecond(), 0);  // no stick input: the behaviour keeps it still
    move->SetEnabled(false);               // as a walk-through door does
    float start = figure_->position().x;
    Frames(60);
    EXPECT_NEAR(figure_->position().x - start, 1.4f, 0.06f);
}

}  // namespace hs::testing
