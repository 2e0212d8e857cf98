// The frame contract: the order of steps, when Start runs, waits, delayed
// calls, destroy, and what survives a scene change.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/core/registry.h"

namespace hs::testing {

// A shared log of events drives these tests: probe components, a fixed-step system and the render
// callback append their names to it, while a test advances the engine by whole frames and compares
// the log with the order it expects. FrameTest empties the log before a test and builds probes
// whose labels prefix their entries. Waits and routines are checked through counters on Waiter
// instead. Tests often clear the log again after setup, so that what remains belongs to the frames
// under study.
static std::vector<std::string> g_events;

// Writes the label and the step's name to the log for every engine callback it overrides. The two
// pointers let a test switch on another component from inside Start or Update, which is how the
// timing of a late enable is observed.
class Probe : public Component {
    HS_COMPONENT(Probe)
public:
    std::string label = "p";
    Probe* enableInStart = nullptr;
    Component* enableInUpdate = nullptr;

    void Awake() override { g_events.push_back(label + ".Awake"); }
    void OnEnable() override { g_events.push_back(label + ".OnEnable"); }
    void OnDisable() override { g_events.push_back(label + ".OnDisable"); }
    void Start() override {
        g_events.push_back(label + ".Start");
        if (enableInStart) {
            enableInStart->SetEnabled(true);
            // Logged after SetEnabled has come back. If enabling ran the other component's Start
            // on the spot, that Start would stand before this entry in the log.
            g_events.push_back(label + ".Start.returns");
        }
    }
    void FixedUpdate() override { g_events.push_back(label + ".FixedUpdate"); }
    void Update() override {
        g_events.push_back(label + ".Update");
        if (enableInUpdate) {
            enableInUpdate->SetEnabled(true);
            // Cleared so that the enabling happens in one Update; later Updates leave the target
            // as it is.
            enableInUpdate = nullptr;
        }
    }
    void LateUpdate() override { g_events.push_back(label + ".LateUpdate"); }
    void OnDestroy() override { g_events.push_back(label + ".OnDestroy"); }
    void Ping() { g_events.push_back(label + ".Ping"); }
    void Pong() { g_events.push_back(label + ".Pong"); }
    // A routine with an entry on either side of its wait. With frames of 1/60 s, "after" comes 30
    // frames after it was started at normal speed.
    Routine Sequence() {
        g_events.push_back(label + ".Sequence.begin");
        co_await Wait(0.5);
        g_events.push_back(label + ".Sequence.after");
    }
};

// Ping and Sequence are registered by name. Pong is not, yet the tests can still delay it, because
// Invoke there takes a member pointer.
HS_REGISTER(Probe, Component) {
    c.op("Ping", &Probe::Ping);
    c.op("Sequence", &Probe::Sequence);
}

// A component with only Update: used to show that waits and calls line up.
class Waiter : public Component {
    HS_COMPONENT(Waiter)
public:
    int resumed = 0;
    uint64_t resumedFrame = 0;
    Routine WaitFor(double seconds) {
        co_await Wait(seconds);
        ++resumed;
        resumedFrame = time().frameCount();
    }
    // Never finishes by itself, so it goes away only when something stops it. The counter grows by
    // one per 0.1 s of game time, which is six frames of 1/60 s.
    Routine Forever() {
        for (;;) {
            co_await Wait(0.1);
            ++resumed;
        }
    }
    Routine DestroySelfThenGoOn() {
        object().world().Destroy(&object());
        ++resumed;  // still runs: destroy takes effect at the end of the frame
        co_await NextFrame();
        ++resumed;  // never reached: the object is gone
    }
};

HS_REGISTER(Waiter, Component) {}

// Stands in for a physics engine: its log entry shows where registered systems run relative to the
// components' FixedUpdate.
class PhysicsProbe : public FixedStepSystem {
public:
    void FixedStep(double) override { g_events.push_back("physics"); }
};

class FrameTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The log is a static shared by the tests of this file, so entries left by an earlier test
        // must go before a new one begins.
        g_events.clear();
    }
    // Returns a probe that has logged Awake and OnEnable under its own label, provided the parent
    // is active. Start is still to come, in the next frame.
    Probe* MakeProbe(const std::string& label, Object* parent = nullptr) {
        Object* o = world().CreateObject(label, parent);
        o->SetActive(false);  // so that the creation steps already see the label
        auto* p = o->AddComponent<Probe>();
        p->label = label;
        o->SetActive(true);
        return p;
    }
};

TEST_F(FrameTest, StepsRunInFrameOrder) {
    Probe* p = MakeProbe("a");
    PhysicsProbe physics;
    // The engine is given the address of a local, so the system has to be removed again before
    // this test returns.
    engine().AddFixedStepSystem(&physics);
    engine().render = [] { g_events.push_back("render"); };
    Frames(1);  // Start and the first fixed step
    g_events.clear();
    p->Invoke(&Probe::Ping, 0);
    p->StartRoutine(p->Sequence());
    g_events.clear();
    // 0.5 s later, exactly: the call was due from the next frame, the sequence is due now.
    Frames(29);
    g_events.clear();
    // The 29 frames before make 0.483 s; this one adds 0.037 s and so passes 0.5 s, which wakes
    // the sequence here. Ping, delayed by 0, ran in those earlier frames and is not expected.
    engine().Frame(1.0 / 60 + 0.02);  // this frame holds exactly one or two fixed steps
    std::vector<std::string> order;
    for (auto& e : g_events)  // first occurrences: a frame may hold two fixed steps
        if (std::find(order.begin(), order.end(), e) == order.end()) order.push_back(e);
    std::vector<std::string> expected = {"a.FixedUpdate",    "physics",      "a.Update",
                                         "a.Sequence.after", "a.LateUpdate", "render"};
    EXPECT_EQ(order, expected);
    engine().RemoveFixedStepSystem(&physics);
}

TEST_F(FrameTest, DelayedCallRunsBeforeSequencesInTheSameFrame) {
    Probe* p = MakeProbe("a");
    Frames(1);
    // The sequence is started before the call is delayed, and both fall due in frame 30. Ping must
    // still come first, so the order follows the kind of work and not the order of the requests.
    p->StartRoutine(p->Sequence());
    p->Invoke(&Probe::Ping, 0.5);
    g_events.clear();
    Frames(30);
    std::vector<std::string> tail;
    for (auto& e : g_events)
        if (e == "a.Ping" || e == "a.Sequence.after") tail.push_back(e);
    EXPECT_EQ(tail, (std::vector<std::string>{"a.Ping", "a.Sequence.after"}));
}

TEST_F(FrameTest, CreationStepsThenStartBeforeFirstUpdate) {
    MakeProbe("a");
    // Checked before any frame has run: activation itself calls these two steps, and Start is not
    // among them.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frames(1);
    // An assertion that stops the test, because the next check reads index 2. The fourth entry
    // shows that the frame went on past Start.
    ASSERT_GE(g_events.size(), 4u);
    EXPECT_EQ(g_events[2], "a.Start");
}

TEST_F(FrameTest, StartRunsAfterTheEnablingCallReturns) {
    Probe* first = MakeProbe("first");
    Probe* second = MakeProbe("second");
    // Switched off before the first frame, so its Start is still outstanding when first.Start
    // enables it.
    second->SetEnabled(false);
    first->enableInStart = second;
    g_events.clear();
    Frames(1);
    // Gives the position of an event, or the log's size if it is absent. A missing second.Start
    // therefore fails the second comparison, as nothing lies beyond the size.
    auto at = [&](const std::string& e) {
        return std::find(g_events.begin(), g_events.end(), e) - g_events.begin();
    };
    EXPECT_LT(at("first.Start.returns"), at("second.Start"));
    // The late Start still belongs to the same frame and comes before any Update of the component
    // that enabled it.
    EXPECT_LT(at("second.Start"), at("first.Update"));
}

TEST_F(FrameTest, ComponentEnabledDuringUpdateStartsNextFrame) {
    Probe* first = MakeProbe("first");
    Probe* second = MakeProbe("second");
    second->SetEnabled(false);
    first->enableInUpdate = second;
    Frames(1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "second.Start"), 0);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "second.Update"), 0);
    g_events.clear();
    Frames(1);
    // Start is the very first entry of the next frame, ahead of the fixed steps and of first's own
    // Update.
    EXPECT_EQ(g_events.front(), "second.Start");
}

struct WaitCase {
    const char* name;
    double speed;
    double seconds;
    int frames;  // frames run after the wait began
    int expectResumed;
};

// FrameTest already derives from the test base class, so the parameter comes in through
// WithParamInterface rather than TestWithParam.
class WaitTest : public FrameTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, EndsOnTheFirstFrameThatCoversIt) {
    const WaitCase& w = GetParam();
    Object* o = world().CreateObject("w");
    auto* waiter = o->AddComponent<Waiter>();
    Frames(1);
    engine().time().SetTimeScale(w.speed);
    // The scale is set before the wait begins, so the whole wait runs at it. At speed 0.5, 60
    // frames give 60 / 60 * 0.5 = 0.5 s and the wait ends; 59 give 0.492 s and it does not.
    waiter->StartRoutine(waiter->WaitFor(w.seconds));
    Frames(w.frames);
    EXPECT_EQ(waiter->resumed, w.expectResumed) << w.name;
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTest,
    ::testing::Values(WaitCase{"half a second, one frame short", 1, 0.5, 29, 0},
                      WaitCase{"half a second, exactly", 1, 0.5, 30, 1},
                      WaitCase{"shorter than a frame ends next frame", 1, 0.001, 1, 1},
                      WaitCase{"zero ends next frame, not at once", 1, 0, 0, 0},
                      WaitCase{"zero, next frame", 1, 0, 1, 1},
                      WaitCase{"game speed 0: nothing advances", 0, 0.5, 600, 0},
                      WaitCase{"half speed takes twice as long", 0.5, 0.5, 59, 0},
                      WaitCase{"half speed, exactly", 0.5, 0.5, 60, 1}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "zero, next frame" becomes
        // "zero__next_frame". Names must stay distinct after this change.
        std::string n = info.param.name;
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(FrameTest, SequenceStopsWhenObjectDeactivatedNotWhenComponentDisabled) {
    Object* o = world().CreateObject("w");
    auto* waiter = o->AddComponent<Waiter>();
    Frames(1);
    waiter->StartRoutine(waiter->Forever());
    // Disabling the component leaves its routine running: the count still reaches 1 after six
    // frames.
    waiter->SetEnabled(false);
    Frames(6);  // 0.1 s
    EXPECT_EQ(waiter->resumed, 1);
    o->SetActive(false);
    Frames(60);
    EXPECT_EQ(waiter->resumed, 1);
    o->SetActive(true);  // a stopped sequence stays stopped
    Frames(60);
    EXPECT_EQ(waiter->resumed, 1);
    // The stopped routine has left the scheduler altogether; it is not kept there waiting for the
    // object to return.
    EXPECT_EQ(engine().scheduler().RoutineCount(), 0u);
}

TEST_F(FrameTest, SequenceDoesNotStartOnInactiveObject) {
    Object* o = world().CreateObject("w");
    auto* waiter = o->AddComponent<Waiter>();
    o->SetActive(false);
    waiter->StartRoutine(waiter->WaitFor(0));
    // A wait of 0 would have ended in the first of these frames, so a count of 0 means the routine
    // never began.
    Frames(2);
    EXPECT_EQ(waiter->resumed, 0);
    EXPECT_TRUE(LoggedContaining("Sequence not started"));
}

TEST_F(FrameTest, DelayedCallsOfMemberFunctions) {
    Probe* p = MakeProbe("a");
    p->Invoke(&Probe::Ping, 0.1);
    p->Invoke(&Probe::Ping, 0.2);
    p->Invoke(&Probe::Pong, 0.2);
    EXPECT_TRUE(p->IsInvoking(&Probe::Ping));
    // The object stays inactive for the rest of the test, so the calls counted below run on an
    // inactive object.
    p->object().SetActive(false);  // delayed calls survive deactivation
    Frames(6);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "a.Ping"), 1);
    p->CancelInvoke(&Probe::Ping);  // only that function's calls
    EXPECT_FALSE(p->IsInvoking(&Probe::Ping));
    EXPECT_TRUE(p->IsInvoking(&Probe::Pong));
    // Together with the six frames before, 18 frames or 0.3 s have passed. Pong, due at 0.2 s, has
    // run, and the cancelled second Ping has not.
    Frames(12);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "a.Ping"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "a.Pong"), 1);
}

TEST_F(FrameTest, DelayedCallDiesWithItsComponent) {
    Probe* p = MakeProbe("a");
    p->Invoke(&Probe::Ping, 0.1);
    world().Destroy(&p->object());
    // 20 frames are 0.33 s, well past the 0.1 s at which the call would have run.
    Frames(20);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "a.Ping"), 0);
}

TEST_F(FrameTest, DestroyAtEndOfFrameAndTheHandlerGoesOn) {
    Object* o = world().CreateObject("w");
    auto* waiter = o->AddComponent<Waiter>();
    // This reference does not keep the object alive; it turns false once the object is destroyed,
    // whereas the plain pointers must not be used after that.
    Ref<Object> ref(o);
    Frames(1);
    waiter->StartRoutine(waiter->DestroySelfThenGoOn());
    // StartRoutine runs the body up to its first co_await before returning, so the count is
    // already 1 without a frame.
    EXPECT_EQ(waiter->resumed, 1);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine().scheduler().RoutineCount(), 0u);
}

TEST_F(FrameTest, DestroyRunsLeavingStepsChildrenFirst) {
    Probe* parent = MakeProbe("parent");
    MakeProbe("child", &parent->object());
    Frames(1);
    g_events.clear();
    world().Destroy(&parent->object());
    EXPECT_TRUE(g_events.empty());
    Frames(1);
    std::vector<std::string> leaving;
    // The frame may also log ordinary steps before the objects leave, so only the leaving steps
    // are kept for comparison.
    for (auto& e : g_events)
        if (e.find("OnDisable") != std::string::npos || e.find("OnDestroy") != std::string::npos)
            leaving.push_back(e);
    EXPECT_EQ(leaving, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy",
                                                 "parent.OnDisable", "parent.OnDestroy"}));
}

TEST_F(FrameTest, ActivationRunsParentFirstAndInactiveChildrenWait) {
    Object* root = world().CreateObject("root");
    root->SetActive(false);
    Object* child = world().CreateObject("child", root);
    auto* p = child->AddComponent<Probe>();
    p->label = "child";
    EXPECT_TRUE(g_events.empty());  // no creation step until active in the hierarchy
    EXPECT_FALSE(child->activeInHierarchy());
    root->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    root->SetActive(false);
    // Switching off the root does not touch the child's own flag; only its state in the hierarchy
    // changes.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

// Counts kept in a class-wide value, like the game's own.
static int g_classWide = 0;

TEST_F(FrameTest, PersistentObjectsAndClassWideValuesSurviveSceneChanges) {
    WriteAsset("scenes/One.json",
               R"({"objects": [{"name": "A", "components": [{"class": "Probe"}]}]})");
    WriteAsset("scenes/Two.json", R"({"objects": [{"name": "B"}]})");
    ASSERT_TRUE(engine().LoadSceneNow("One"));
    Object* keeper = world().CreateObject("Keeper");
    keeper->persistent = true;
    Ref<Object> keep(keeper), a(world().FindByPath("/A"));
    g_classWide = 7;
    // Without this the later check that A is gone would also pass if A had never been found.
    ASSERT_TRUE(a);
    engine().LoadScene("Two");
    EXPECT_EQ(engine().sceneName(), "One");  // the change waits for the end of the frame
    Frames(1);
    EXPECT_EQ(engine().sceneName(), "Two");
    EXPECT_TRUE(keep);
    EXPECT_FALSE(a);
    EXPECT_NE(world().FindByPath("/B"), nullptr);
    EXPECT_EQ(g_classWide, 7);
}

TEST_F(FrameTest, UnknownSceneIsAnErrorAndTheSceneStays) {
    WriteAsset("scenes/One.json", R"({"objects": [{"name": "A"}]})");
    ASSERT_TRUE(engine().LoadSceneNow("One"));
    engine().LoadScene("Nowhere");
    Frames(1);
    EXPECT_EQ(engine().sceneName(), "One");
    EXPECT_TRUE(Logged("Scene \"Nowhere\" does not exist"));
    EXPECT_NE(world().FindByPath("/A"), nullptr);
}

TEST_F(FrameTest, BackgroundLoadReportsProgressThenSwaps) {
    WriteAsset("scenes/Big.json",
               R"({"objects": [{"name": "Main"}], "include": ["parts/a.json", "parts/b.json"]})");
    WriteAsset("parts/a.json", R"({"objects": [{"name": "PartA"}]})");
    WriteAsset("parts/b.json", R"({"objects": [{"name": "PartB"}]})");
    auto load = engine().LoadSceneAsync("Big");
    std::vector<float> progress;
    // Bounded to ten frames, so a load that never completes fails the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 10 && !load->isDone; ++i) {
        Frames(1);
        progress.push_back(load->progress);
    }
    ASSERT_TRUE(load->isDone);
    EXPECT_FALSE(load->failed);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The sample before the last stays at or below 0.9: the jump to 1 comes in the frame that
    // completes the load.
    EXPECT_LE(progress[progress.size() - 2], 0.9f);
    EXPECT_EQ(engine().sceneName(), "Big");
    EXPECT_NE(world().FindByPath("/PartB"), nullptr);
}

}  // namespace hs::testing
