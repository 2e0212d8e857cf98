// The race start: RaceStarter hiding the race panel and the start line and
// setting the runners off, and each RacerJump standing, then running.
#include <gtest/gtest.h>

#include <vector>

#include "../player/player_fixture.h"
#include "vehicles/race_starter.h"
#include "vehicles/racer_jump.h"

namespace hs::testing {

// Sets up a small race and checks what the start does to it. Each test places its runners with
// Runner, hands some, all or none of them to Starter, and calls LetsRun when the race is to begin.
// The results are read from the panel held by the controller, the start line, and each runner's
// animator, run flag and position.
class RaceTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        gm_ = Controller(9);
        gm_->LevelNineRace = world().CreateObject("RacePanel");
        startLine_ = world().CreateObject("StartLine");
    }
    Object* Runner(const Vec3& at, float yaw) {
        Object* o = Build("Runner", at, [&](Object& o) {
            AddAnimator(o);
            o.AddComponent<RacerJump>();
        });
        // Yaw 0 faces +z and yaw 90 faces +x, so the tests measure the first runner's way on z and
        // the turned one's on x.
        o->SetEulerAngles({0, yaw, 0});
        return o;
    }
    RaceStarter* Starter(std::vector<Ref<Object>> opponents) {
        auto* s = Build("Race", {0, 0, 0}, [&](Object& o) {
                      auto* r = o.AddComponent<RaceStarter>();
                      r->Opponents = std::move(opponents);
                      r->StartLine = startLine_;
                  })->GetComponent<RaceStarter>();
        // One frame passes before the starter is returned, so a caller may call LetsRun on it at
        // once.
        Frames(1);
        return s;
    }
    // The object must carry an Animator, as those from Runner do.
    static Animator& AnimatorOf(Object* o) { return *o->GetComponent<Animator>(); }

    GameManager* gm_ = nullptr;
    Object* startLine_ = nullptr;
};

TEST_F(RaceTest, RunnersStandAtSpeedPointEightUntilTheStart) {
    Object* a = Runner({0, 0, 0}, 0);
    Starter({a});
    Seconds(1);
    EXPECT_FLOAT_EQ(AnimatorOf(a).speed, 0.8f);
    EXPECT_EQ(AnimatorOf(a).stateName(), "Idle");
    EXPECT_EQ(a->position(), Vec3(0));
    EXPECT_FALSE(a->GetComponent<RacerJump>()->run);
}

TEST_F(RaceTest, LetsRunHidesPanelAndLineAndRunsEveryoneStraightAheadAtFive) {
    Object* a = Runner({0, 0, 0}, 0);
    Object* b = Runner({3, 0, 0}, 90);
    RaceStarter* race = Starter({a, b});
    race->LetsRun();
    EXPECT_FALSE(gm_->LevelNineRace->activeSelf());
    EXPECT_FALSE(startLine_->activeSelf());
    // No frame has passed since LetsRun, so the flag and the state must change within the call
    // itself.
    for (Object* r : {a, b}) {
        EXPECT_TRUE(r->GetComponent<RacerJump>()->run);
        EXPECT_EQ(AnimatorOf(r).stateName(), "run_fwd");
    }
    Seconds(2);
    // 2 s at 5 m/s is 10 m; the other runner set off from x = 3 and so ends at 13.
    EXPECT_NEAR(a->position().z, 10, 0.01f);
    EXPECT_NEAR(b->position().x, 3 + 10, 0.01f) << "along its own forward";
    EXPECT_EQ(AnimatorOf(a).stateName(), "run_fwd") << "held until another state is played";
}

TEST_F(RaceTest, ASecondStartRestartsTheRunningStateAtTheSamePace) {
    Object* a = Runner({0, 0, 0}, 0);
    RaceStarter* race = Starter({a});
    race->LetsRun();
    Seconds(1);
    race->LetsRun();
    // Read before the next frame: after a second of running, only a state begun anew stands at 0.
    EXPECT_FLOAT_EQ(AnimatorOf(a).normalizedTime(), 0);
    Seconds(1);
    // 5 m before the second start and 5 m after it; a pace doubled by that start would give 15.
    EXPECT_NEAR(a->position().z, 10, 0.01f);
}

TEST_F(RaceTest, WithoutOpponentsOnlyThePanelAndTheLineGo) {
    // This runner is in the scene but not in the starter's list, so it must stay where it is.
    Object* bystander = Runner({0, 0, 0}, 0);
    Starter({})->LetsRun();
    EXPECT_FALSE(gm_->LevelNineRace->activeSelf());
    EXPECT_FALSE(startLine_->activeSelf());
    Seconds(1);
    EXPECT_EQ(bystander->position(), Vec3(0));
}

}  // namespace hs::testing
