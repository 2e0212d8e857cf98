// The dice-driven monkey: a game error ends its run with a report that names the
// roll, the place and the acts that led there, the same report for the same
// roll; no press reaches a scene before it is drawn; and its line refuses
// malformed plans.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/monkey/monkey_hands.h"
#include "app/monkey/monkey_run.h"
#include "app/scenario/script.h"
#include "demo/demo_counter.h"
#include "platform/core/engine.h"
#include "platform/ui/ad_card.h"

namespace hs::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr double kDt = 1.0 / 60;

// The fixture scene's start sequence follows an empty reference a second in.
MonkeyFailure FailureOn(uint64_t roll) {
    Engine engine(EngineConfig{HEARTHSIDE_ASSETS_DIR, {}, HEARTHSIDE_TEST_ASSETS_DIR});
    MonkeyPlan plan;
    plan.roll = roll;
    plan.frames = 600;
    plan.per = 300;
    plan.scene = "MonkeyFixtureFault";
    try {
        RunMonkey(engine, plan, [&] { engine.Frame(kDt); });
    } catch (const MonkeyFailure& f) {
        return f;
    }
    ADD_FAILURE() << "the monkey found no fault";
    return MonkeyFailure("", "");
}

TEST(Monkey, AGameErrorEndsTheRunWithAReplayableReport) {
    const MonkeyFailure first = FailureOn(7);
    EXPECT_THAT(first.what(), StartsWith("the log line: Error in a timed sequence"));
    EXPECT_THAT(first.report, HasSubstr("monkey roll=7 at frame 60 (stop 0, MonkeyFixtureFault"));
    EXPECT_THAT(first.report, HasSubstr("replay: monkey roll=7 from=0 per=300 frames=61\n"));
    EXPECT_THAT(first.report, HasSubstr("MonkeyFixtureFault with SavedLevel"));
    EXPECT_THAT(first.report, HasSubstr("pointer 0 down at"));
    EXPECT_EQ(FailureOn(7).report, first.report);
    EXPECT_NE(FailureOn(8).report, first.report);
}

// A scene placed since the last frame began is not on screen yet and its
// start steps have not run: the monkey's presses, pointer or focus, wait for
// a frame, as the window's do.
TEST(Monkey, PressesNothingOfASceneNotDrawnYet) {
    Engine engine(EngineConfig{HEARTHSIDE_ASSETS_DIR, {}});
    AdCards cards;
    MonkeyHands hands(engine, cards);
    ASSERT_TRUE(engine.LoadSceneNow("Demo"));
    MonkeyRng rng(5);
    const auto ignore = [](const std::string&) {};
    for (int i = 0; i < 600; ++i) hands.Act(rng, ignore);
    EXPECT_EQ(hands.presses(), 0);
    EXPECT_EQ(engine.world().FindObjectOfType<DemoCounter>()->clicks, 0);
    for (int i = 0; i < 600; ++i) {
        hands.Act(rng, ignore);
        hands.FrameStarts();
        engine.Frame(kDt);
    }
    EXPECT_GT(hands.presses(), 0);
    EXPECT_GT(engine.world().FindObjectOfType<DemoCounter>()->clicks, 0);
}

TEST(Monkey, RefusesMalformedPlans) {
    const std::pair<const char*, const char*> cases[] = {
        {"monkey frames=10", "expected monkey roll=R frames=N"},
        {"monkey roll=1", "expected monkey roll=R frames=N"},
        {"monkey roll=x frames=10", "expected roll=A WHOLE NUMBER, got roll=x"},
        {"monkey roll=1 frames=10 per=0", "per above 0"},
        {"monkey roll=1 frames=10 roll=2", "roll is given twice"},
        {"monkey roll=1 frames=10 pace=2", "got pace"},
        {"monkey roll=1 frames=10 fast", "expected NAME=VALUE"},
    };
    for (auto [line, error] : cases) {
        scenario::Script s = scenario::ParseScript(line, "t.scn");
        EXPECT_THAT(s.errors, ::testing::Contains(HasSubstr(error))) << line;
    }
}

}  // namespace
}  // namespace hs::testing
