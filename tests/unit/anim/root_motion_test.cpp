// Root motion: a clip with a rootSpeed carries its figure along its facing
// while the Animator applies root motion, and the third-person package takes
// the motion over only while its stick moves the figure, so that another
// control (the walking sliders, a door) can walk the figure by its flags.
#include <gtest/gtest.h>

#include "../platform/engine_fixture.h"
#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/packages/third_person/basic_behaviour.h"
#include "platform/packages/third_person/move_behaviour.h"

namespace hs::testing {

class RootMotionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string error;
        set_ = AnimationSet::Load(
            std::filesystem::path(HEARTHSIDE_ASSETS_DIR) / "anim" / "person.anim.json", error);
        ASSERT_TRUE(set_) << error;
        figure_ = world().CreateObject("Figure");
        figure_->SetActive(false);
        animator_ = figure_->AddComponent<Animator>();
        animator_->controller = set_.get();
        animator_->applyRootMotion = true;
        figure_->SetEulerAngles({0, 90, 0});  // facing +x
    }
    // The package as a father carries it: manager and move behaviour beside
    // the Animator, moving in world axes (no camera).
    MoveBehaviour* AddPackage() {
        figure_->AddComponent<BasicBehaviour>();
        return figure_->AddComponent<MoveBehaviour>();
    }
    void Stick(float v) { engine().input().SetAxis(engine().input().Axis("Vertical"), v); }
    // Runs a second with `flag` set; returns how far the figure went along
    // the facing it had.
    float FlagForOneSecond(const char* flag) {
        figure_->SetActive(true);
        Frames(1);
        animator_->SetBool(flag, true);
        Vec3 facing = figure_->forward(), start = figure_->position();
        Frames(60);
        return glm::dot(figure_->position() - start, facing);
    }
    std::unique_ptr<AnimationSet> set_;
    Object* figure_ = nullptr;
    Animator* animator_ = nullptr;
};

struct ClipCase {
    const char* flag;
    float metres;  // along the facing in a second; the first frame still stands
};

class RootMotionClipTest : public RootMotionTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(RootMotionClipTest, TheClipCarriesTheFigureAlongItsFacing) {
    EXPECT_NEAR(FlagForOneSecond(GetParam().flag), GetParam().metres, 0.08f);
}

INSTANTIATE_TEST_SUITE_P(Person, RootMotionClipTest,
                         ::testing::Values(ClipCase{"walk", 1.4f}, ClipCase{"run", 4},
                                           ClipCase{"back", -1}),
                         [](const auto& info) { return std::string(info.param.flag); });

TEST_F(RootMotionTest, WithoutRootMotionTheFigureStays) {
    animator_->applyRootMotion = false;
    EXPECT_FLOAT_EQ(FlagForOneSecond("walk"), 0);
}

// A standing package writes no flag over another control's and holds no motion.
TEST_F(RootMotionTest, AStandingPackageLetsAnotherControlWalkTheFigure) {
    AddPackage();
    EXPECT_NEAR(FlagForOneSecond("walk"), 1.4f, 0.08f);
    EXPECT_TRUE(animator_->GetBool("walk"));
}

TEST_F(RootMotionTest, TheStickTakesTheMotionOverUntilItIsLetGo) {
    MoveBehaviour* move = AddPackage();
    figure_->SetActive(true);
    Stick(1);  // straight on in world axes: the package turns the figure to +z and runs
    Frames(1);
    Vec3 start = figure_->position();
    Frames(60);
    Vec3 run = figure_->position() - start;
    EXPECT_NEAR(glm::length(run), move->runSpeed, 0.05f)
        << "the run clip adds nothing while the stick moves";

    // Let go: the package clears its flags, and the run clip takes no last step.
    Stick(0);
    Frames(1);
    Vec3 stopped = figure_->position();
    Frames(30);
    EXPECT_EQ(figure_->position(), stopped);
    EXPECT_EQ(animator_->stateName(), "Idle");

    // The motion is given back: a walk flag from elsewhere carries the figure.
    EXPECT_NEAR(FlagForOneSecond("walk"), 1.4f, 0.08f);
}

TEST_F(RootMotionTest, APackageSwitchedOffMidRunGivesTheMotionBack) {
    MoveBehaviour* move = AddPackage();
    figure_->SetActive(true);
    Stick(1);
    Frames(10);
    move->SetEnabled(false);  // as a walk-through door does, the stick still held
    animator_->SetBool("run", false);
    animator_->SetBool("walk", true);
    Vec3 facing = figure_->forward(), start = figure_->position();
    Frames(60);
    EXPECT_NEAR(glm::dot(figure_->position() - start, facing), 1.4f, 0.05f);
}

}  // namespace hs::testing
