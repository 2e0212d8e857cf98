// Animation controllers on the shipped character data: which state a
// sequence of flags and plays leads to, and how time, speed and the enabled
// flag move it.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "../platform/engine_fixture.h"
#include "platform/anim/animator.h"
#include "platform/core/world.h"

namespace hs::testing {

// Runs Animators on controllers loaded from the assets folder and checks the state they reach and
// the time within it. Make builds the object, takes its controller from Shipped, which keeps
// loaded sets in sets_ for the rest of the test, and runs one frame. The table test replays a
// row's steps in order and compares only the state at the end. The other tests cover speed,
// disabling, restarting, unknown names and reading the state as a record.
class AnimatorFixture : public EngineFixture {
protected:
    const AnimationSet* Shipped(const std::string& kind) {
        // The lookup inserts an empty pointer for a new kind, so empty means not loaded yet. A
        // failed load leaves it empty and is tried again on the next call.
        auto& set = sets_[kind];
        if (!set) {
            std::string error;
            set = AnimationSet::Load(
                std::filesystem::path(HEARTHSIDE_ASSETS_DIR) / "anim" / (kind + ".anim.json"),
                error);
            EXPECT_TRUE(set) << error;
            // The test for unknown names expects the log to give this path, relative to the assets
            // folder.
            if (set) set->path = "anim/" + kind + ".anim.json";
        }
        return set.get();
    }
    Animator* Make(const std::string& kind) {
        auto* a = world().CreateObject("Model")->AddComponent<Animator>();
        a->controller = Shipped(kind);
        // Lets the controller enter its first state before any step; the row without steps expects
        // Idle after just this frame.
        Frames(1);
        return a;
    }
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

    std::map<std::string, std::unique_ptr<AnimationSet>> sets_;
};

namespace {

// Steps: "flag=1" / "flag=0" (then one frame), "play State", "wait SECONDS".
struct TransitionCase {
    // Picks the file, so "dog" loads anim/dog.anim.json, and begins the test's name.
    const char* kind;
    std::vector<const char*> steps;
    const char* state;
};

// Timed rows often come in pairs around the end of a clip. Kick lasts 1.2 s, so it still holds
// after 1 s and has given way to Idle after 1.3 s.
const TransitionCase kTransitions[] = {
    {"person", {}, "Idle"},
    {"person", {"walk=1"}, "Walk"},
    {"person", {"walk=1", "run=1"}, "Run"},
    {"person", {"walk=1", "back=1"}, "Back"},
    {"person", {"walk=1", "walk=0"}, "Idle"},
    {"person",
     {"idle=1", "walk=1"},
     "Walk"},  // "idle" is never cleared by the game: it must not hold a person still
    {"person", {"tray=1"}, "TrayIdle"},
    {"person", {"tray=1", "walk=1"}, "TrayWalk"},
    {"person", {"tray=1", "run=1"}, "TrayWalk"},
    {"person", {"tray=1", "walk=1", "tray=0"}, "Walk"},
    {"person", {"play Sit", "wait 3"}, "Sit"},
    {"person", {"play Sit", "walk=1"}, "Walk"},
    {"person", {"play Kick", "wait 1"}, "Kick"},
    {"person", {"play Kick", "wait 1.3"}, "Idle"},
    {"person", {"walk=1", "play KeeperTake", "wait 1.6"}, "Walk"},
    {"person", {"play Dance3", "wait 2.7"}, "Idle"},
    {"person", {"play run_fwd", "wait 3"}, "run_fwd"},
    {"person", {"play jump_start", "wait 2"}, "jump_start"},
    // A dialogue line's speaker talks while standing, and stands again after it.
    {"person", {"talk=1"}, "Talk"},
    {"person", {"talk=1", "wait 5", "talk=0"}, "Idle"},
    {"person", {"talk=1", "walk=1"}, "Walk"},
    {"person", {"play Sit", "talk=1"}, "Sit"},
    {"person", {"tray=1", "talk=1"}, "TrayIdle"},
    // A greeting waves twice; serving a tray ends in the carrying pose it left.
    {"person", {"play Wave", "wait 2.2"}, "Wave"},
    {"person", {"play Wave", "wait 2.6"}, "Idle"},
    {"person", {"tray=1", "play Serve", "wait 1"}, "Serve"},
    {"person", {"tray=1", "play Serve", "wait 1.4"}, "TrayIdle"},
    {"person", {"play Serve", "wait 1.4"}, "Idle"},
    // Working, washing and driving hold until something else is asked.
    {"person", {"play Typing", "wait 3"}, "Typing"},
    {"person", {"play Typing", "walk=1"}, "Walk"},
    {"person", {"play Wash", "wait 3"}, "Wash"},
    {"person", {"play Drive", "wait 3"}, "Drive"},
    {"door", {"openOut=1", "wait 2"}, "openOut"},
    {"door", {"openIn=1", "wait 1", "openIn=0"}, "closeIn"},
    {"door", {"open=1", "open=0", "wait 1.1"}, "Closed"},
    {"door", {"open=1", "open=0", "wait 0.5", "open=1"}, "open"},
    {"shutter", {"up=1", "wait 2"}, "up"},
    {"shutter", {"up=1", "up=0", "wait 1.6"}, "Closed"},
    {"dog", {"run=1"}, "Run"},
    {"dog", {"walk=1", "walk=0"}, "Idle"},
};

// Google Test accepts only letters, digits and underscores in these names, and each must be
// unique. "person" with "play Sit" and "wait 3" becomes person_play_Sit_wait_3. The expected state
// is not part of the name, so two rows with the same kind and steps would clash.
std::string CaseName(const TransitionCase& c) {
    std::string n = c.kind;
    for (auto* s : c.steps) n += std::string("_") + s;
    for (auto& ch : n)
        if (!std::isalnum((unsigned char)ch)) ch = '_';
    return n;
}

}  // namespace

class AnimatorTransitionTest : public AnimatorFixture,
                               public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(AnimatorTransitionTest, StepsLeadToState) {
    const TransitionCase& c = GetParam();
    Animator* a = Make(c.kind);
    for (std::string step : c.steps) {
        if (step.starts_with("play ")) {
            // Both "play " and "wait " are five characters long, so the argument starts at 5.
            a->Play(step.substr(5));
        } else if (step.starts_with("wait ")) {
            Seconds(std::stod(step.substr(5)));
        } else {
            size_t eq = step.find('=');
            // "walk=1" splits at 4 into the flag "walk" and true; a value other than "1" clears
            // the flag.
            a->SetBool(step.substr(0, eq), step.substr(eq + 1) == "1");
            // The frame lets the controller act on this flag before the next step. Without it
            // "open=1" followed by "open=0" would cancel out unseen.
            Frames(1);
        }
    }
    EXPECT_EQ(a->stateName(), c.state);
    // A misspelt flag or state is logged, so the row fails here even if it ends in the right
    // state.
    EXPECT_EQ(mark_, Log::Get().Mark()) << "nothing unknown was named";
}

INSTANTIATE_TEST_SUITE_P(Characters, AnimatorTransitionTest, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return CaseName(info.param); });

TEST_F(AnimatorFixture, SpeedAndGameSpeedScaleTheStateTime) {
    Animator* a = Make("person");
    a->Play("Kick");  // a 1.2 s clip
    a->speed = 2;
    // 0.3 s at speed 2 plays 0.6 s of the 1.2 s clip, which is half.
    Seconds(0.3);
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 0.02f);
    engine().time().SetTimeScale(0);
    Seconds(1);
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 0.02f);
    EXPECT_EQ(a->stateName(), "Kick");
    engine().time().SetTimeScale(1);
    // Plays 0.7 s at speed 2, more than the 0.6 s left of the clip.
    Seconds(0.35);
    EXPECT_EQ(a->stateName(), "Idle");
}

TEST_F(AnimatorFixture, DisabledControllerKeepsItsStateUntilEnabled) {
    Animator* a = Make("person");
    a->Play("Kick");
    a->SetEnabled(false);
    a->SetBool("walk", true);
    Seconds(2);
    EXPECT_EQ(a->stateName(), "Kick");
    // No frame ran between Play and switching off, and the two seconds since then did not count.
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0);
    EXPECT_TRUE(a->GetBool("walk"));
    a->SetEnabled(true);
    // Kick still has its whole 1.2 s to run. Once it ends, the walk flag set while disabled leads
    // on to Walk.
    Seconds(1.3);
    Frames(1);
    EXPECT_EQ(a->stateName(), "Walk");
}

TEST_F(AnimatorFixture, PlayRestartsTheCurrentState) {
    Animator* a = Make("person");
    a->Play("run_fwd");
    Seconds(0.5);
    a->Play("run_fwd");
    // Checked before another frame runs, so the restarted time is exactly 0 and not the half
    // second played before.
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0);
}

TEST_F(AnimatorFixture, UnknownNamesAreLoggedAndChangeNothing) {
    Animator* a = Make("dog");
    a->SetBool("tray", true);
    // Repeated on purpose: the expected log below holds one line for both calls.
    a->SetBool("tray", true);
    a->Play("Fly");
    Frames(1);
    EXPECT_EQ(a->stateName(), "Idle");
    EXPECT_FALSE(a->GetBool("tray"));
    auto& lines = Log::Get().Lines();
    // mark_ serves as an index into the log, so only later lines are compared, and one line too
    // many fails as well as one missing.
    std::vector<std::string> since(lines.begin() + long(mark_), lines.end());
    EXPECT_EQ(since, (std::vector<std::string>{
                         "Animator on /Model: no flag \"tray\" in anim/dog.anim.json",
                         "Animator on /Model: no state \"Fly\" to play"}))
        << "an unknown flag is reported once per controller";
}

TEST_F(AnimatorFixture, StateReadsAsOneRecord) {
    Animator* a = Make("person");
    a->SetBool("walk", true);
    Frames(1);
    // Reads through the registered field, not the C++ members; the record holds the flags side by
    // side with "state" and "speed".
    Value v = a->classInfo().FindField("anim")->get(a);
    EXPECT_EQ(*v.Member("walk")->As<bool>(), true);
    EXPECT_EQ(*v.Member("run")->As<bool>(), false);
    EXPECT_EQ(*v.Member("state")->As<std::string>(), "Walk");
    EXPECT_EQ(*v.Member("speed")->As<double>(), 1);
}

}  // namespace hs::testing
