// Trigger enter / stay / exit and contact enter, from bodies that really move
// under physics, checked against what their positions say step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "physics_fixture.h"
#include "platform/physics/character_controller.h"

namespace hs::testing {

namespace {

struct Event {
    uint64_t step;
    std::string kind, self, other;
    bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Event& e) {
    return out << "step " << e.step << ": " << e.self << " " << e.kind << " " << e.other;
}

std::vector<Event>* g_log = nullptr;

}  // namespace

class EventLog : public Component {
    HS_COMPONENT(EventLog)
public:
    void OnTriggerEnter(Object& other) override { Note("enter", other); }
    void OnTriggerStay(Object& other) override { Note("stay", other); }
    void OnTriggerExit(Object& other) override { Note("exit", other); }
    void OnCollisionEnter(Object& other) override { Note("contact", other); }

private:
    void Note(const char* kind, Object& other) {
        g_log->push_back(
            {engine().service<PhysicsWorld>().steps(), kind, object().name, other.name});
    }
};

HS_REGISTER(EventLog, Component) {}

// Switches its object's box collider off when something enters, as the
// game's one-shot zones and doors do.
class SwitchOffOnEnter : public Component {
    HS_COMPONENT(SwitchOffOnEnter)
public:
    void OnTriggerEnter(Object&) override { GetComponent<BoxCollider>()->SetEnabled(false); }
};

HS_REGISTER(SwitchOffOnEnter, Component) {}

class TriggerEventsTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        PhysicsFixture::TearDown();
        g_log = nullptr;
    }
    // A trigger box of 4 x 2 x 4 around the origin that logs its events.
    Object* LoggedZone() {
        return Build("Zone", {0, 0, 0}, [](Object& o) {
            AddBox(o, {4, 2, 4}, true);
            o.AddComponent<EventLog>();
        });
    }
    // What the trigger protocol says for a pair seen inside or not at each step.
    static void Expect(std::vector<Event>& out, uint64_t step, bool was, bool now,
                       const std::string& a, const std::string& b) {
        const char* kind = now ? (was ? "stay" : "enter") : (was ? "exit" : nullptr);
        if (!kind) return;
        out.push_back({step, kind, a, b});
        out.push_back({step, kind, b, a});
    }
    std::vector<Event> log;
};

// Each case builds an object "Mover" that crosses the zone, says how it moves
// before each step, and when it overlaps the zone.
struct CrossingCase {
    const char* name;
    std::function<void(TriggerEventsTest&, std::function<void()>& beforeStep)> build;
    std::function<bool(const Object& mover)> inside;
    int steps;
};

class CrossingTest : public TriggerEventsTest,
                     public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(CrossingTest, EntersOnceStaysEveryStepInsideAndExitsOnce) {
    const CrossingCase& c = GetParam();
    LoggedZone();
    std::function<void()> beforeStep = [] {};
    c.build(*this, beforeStep);
    Object* mover = world().FindByPath("/Mover");
    ASSERT_NE(mover, nullptr);
    mover->AddComponent<EventLog>();

    std::vector<Event> expected;
    bool was = false;
    for (int i = 0; i < c.steps; ++i) {
        beforeStep();
        Steps(1);
        bool now = c.inside(*mover);
        Expect(expected, physics().steps(), was, now, "Zone", "Mover");
        was = now;
    }
    ASSERT_FALSE(was) << "the mover should have left the zone";
    ASSERT_GE(expected.size(), 6u) << "the mover should have been inside for several steps";
    EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Movers, CrossingTest,
    ::testing::Values(
        CrossingCase{"FallingBall",
                     [](TriggerEventsTest& t, auto&) {
                         t.Ball("Mover", {0, 6, 0});
                     },
                     [](const Object& m) { return std::abs(m.position().y) < 1.5f; }, 80},
        CrossingCase{"PushedBall",
                     [](TriggerEventsTest& t, auto& beforeStep) {
                         Object* ball = t.Ball("Mover", {-5, 0, 0}, false);
                         ball->GetComponent<Rigidbody>()->AddForce({6, 0, 0}, ForceMode::kImpulse);
                     },
                     [](const Object& m) { return std::abs(m.position().x) < 2.5f; }, 100},
        CrossingCase{"KinematicBodyMovedByCode",
                     [](TriggerEventsTest& t, auto& beforeStep) {
                         Object* ball = t.Ball("Mover", {-5.05f, 0, 0});
                         ball->GetComponent<Rigidbody>()->isKinematic = true;
                         beforeStep = [ball] {
                             ball->SetPosition(ball->position() + Vec3(0.1f, 0, 0));
                         };
                     },
                     [](const Object& m) { return std::abs(m.position().x) < 2.5f; }, 100},
        CrossingCase{"CharacterMover",
                     [](TriggerEventsTest& t, auto& beforeStep) {
                         Object* o = t.Build("Mover", {-5.05f, 0, 0}, [](Object& m) {
                             m.AddComponent<CharacterController>()->center = Vec3(0);
                         });
                         auto* mover = o->GetComponent<CharacterController>();
                         beforeStep = [mover] { mover->Move({0.1f, 0, 0}); };
                     },
                     [](const Object& m) { return std::abs(m.position().x) < 2.5f; }, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// The zone and a weightless ball at rest inside it, then one of them switched
// off for a step and on again.
struct SwitchCase {
    const char* name;
    std::function<void(Object& zone, Object& ball, bool on)> toggle;
    std::vector<std::string> hearExit;  // which objects are told of the exit
};

class SwitchOffTest : public TriggerEventsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchOffTest, SendsAnExitAndOnAgainAFreshEnter) {
    const SwitchCase& c = GetParam();
    Object* zone = LoggedZone();
    Object* ball = Ball("Ball", {0, 0, 0}, false);
    ball->AddComponent<EventLog>();
    Steps(2);  // enter, stay
    log.clear();

    c.toggle(*zone, *ball, false);
    Steps(3);
    std::vector<Event> expected;
    for (auto& who : c.hearExit)
        expected.push_back({3, "exit", who, who == "Zone" ? "Ball" : "Zone"});
    EXPECT_EQ(log, expected) << "one exit, then nothing while switched off";

    log.clear();
    c.toggle(*zone, *ball, true);
    Steps(2);
    EXPECT_EQ(log, (std::vector<Event>{{6, "enter", "Zone", "Ball"},
                                       {6, "enter", "Ball", "Zone"},
                                       {7, "stay", "Zone", "Ball"},
                                       {7, "stay", "Ball", "Zone"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchOffTest,
    ::testing::Values(
        SwitchCase{"ZoneColliderDisabled",
                   [](Object& zone, Object&, bool on) {
                       zone.GetComponent<BoxCollider>()->SetEnabled(on);
                   },
                   {"Zone", "Ball"}},
        // An inactive object hears nothing; the other side still learns it left.
        SwitchCase{"ZoneDeactivated",
                   [](Object& zone, Object&, bool on) { zone.SetActive(on); },
                   {"Ball"}},
        SwitchCase{"BallDeactivated",
                   [](Object&, Object& ball, bool on) { ball.SetActive(on); },
                   {"Zone"}},
        // Without its body the ball is a static collider, which a static zone ignores.
        SwitchCase{
            "BallBodyDisabled",
            [](Object&, Object& ball, bool on) { ball.GetComponent<Rigidbody>()->SetEnabled(on); },
            {"Zone", "Ball"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerEventsTest, DestroyingTheZoneEndsItsPairsWithNoOneToName) {
    Object* zone = LoggedZone();
    Ball("Ball", {0, 0, 0}, false)->AddComponent<EventLog>();
    Steps(1);
    log.clear();
    world().Destroy(zone);
    Steps(3);
    // The zone goes at the end of the frame; in that frame's step it is still
    // there for the ball (a zone marked for removal hears nothing more).
    EXPECT_EQ(log, (std::vector<Event>{{2, "stay", "Ball", "Zone"}}))
        << "no exit: it would name an object that is gone";
    EXPECT_EQ(physics().triggerPairCount(), 0u);
}

TEST_F(TriggerEventsTest, AHandlerSwitchingOffItsColliderEndsItsEventsOfThatStep) {
    Object* zone = LoggedZone();
    zone->AddComponent<SwitchOffOnEnter>();
    // Two balls that enter in the same step, from either side.
    for (auto [name, x] : {std::pair{"Left", -3.0f}, std::pair{"Right", 3.0f}}) {
        Object* ball = Ball(name, {x, 0, 0}, false);
        ball->AddComponent<EventLog>();
        ball->GetComponent<Rigidbody>()->velocity = Vec3(x < 0 ? 5 : -5, 0, 0);
    }
    Steps(20);
    // The zone hears the first entry only and switches off at once; the ball of
    // that entry hears it too, then both hear the exit. The other ball never
    // entered as far as anyone was told, so it hears no exit either.
    ASSERT_EQ(log.size(), 4u);
    const std::string first = log[0].other;
    const uint64_t step = log[0].step;
    EXPECT_EQ(log, (std::vector<Event>{{step, "enter", "Zone", first},
                                       {step, "enter", first, "Zone"},
                                       {step + 1, "exit", "Zone", first},
                                       {step + 1, "exit", first, "Zone"}}));
}

TEST_F(TriggerEventsTest, NothingMovesOrHappensAtGameSpeedZero) {
    LoggedZone();
    Object* ball = Ball("Ball", {0, 3, 0});
    ball->AddComponent<EventLog>();
    engine().time().SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(physics().steps(), 0u);
    EXPECT_EQ(ball->position(), Vec3(0, 3, 0));
    EXPECT_TRUE(log.empty());

    engine().time().SetTimeScale(1);
    Steps(40);
    EXPECT_EQ(physics().steps(), 40u);
    EXPECT_LT(ball->position().y, 1.5f);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].kind, "enter");
}

TEST_F(TriggerEventsTest, ALandingIsOneContactForEachObject) {
    Floor()->AddComponent<EventLog>();
    Object* ball = Ball("Ball", {0, 2, 0});
    ball->AddComponent<EventLog>();
    Steps(150);  // falls for about half a second, then rests
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, "contact");
    EXPECT_EQ((std::pair{log[0].self, log[0].other}),
              (std::pair<std::string, std::string>{"Floor", "Ball"}));
    EXPECT_EQ((std::pair{log[1].self, log[1].other}),
              (std::pair<std::string, std::string>{"Ball", "Floor"}));
    EXPECT_NEAR(log[0].step * Time::kFixedStep, std::sqrt(2 * 1.5 / 9.81), 0.05)
        << "when it reaches the floor";
    EXPECT_NEAR(ball->position().y, 0.5f, 0.02f);
}

// Overlaps that concern no moving body, or a body and its own parts, report nothing.
TEST_F(TriggerEventsTest, PairsWithNothingMovingOrOfOneBodyReportNothing) {
    Floor()->AddComponent<EventLog>();
    LoggedZone();                                                   // overlaps the floor
    Zone("Other", {1, 0, 0}, {2, 2, 2})->AddComponent<EventLog>();  // and the zone
    Object* body = Build("Body", {10, 5, 0}, [](Object& o) {
        AddBox(o, {1, 1, 1});
        AddBody(o, false)->isKinematic = true;
        o.AddComponent<EventLog>();
    });
    // A trigger on the body's child, overlapping the body itself.
    Build(
        "Sensor", {10, 5, 0},
        [](Object& o) {
            AddBox(o, {2, 2, 2}, true);
            o.AddComponent<EventLog>();
        },
        body);
    Steps(5);
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerEventsTest, ABodyOfSeveralCollidersEntersOnce) {
    LoggedZone();
    Object* mover = Build("Mover", {-4, 0, 0}, [](Object& o) {
        AddBox(o, {1, 1, 1});
        o.AddComponent<SphereCollider>()->center = Vec3(0.5f, 0, 0);
        AddBody(o, false)->velocity = Vec3(10, 0, 0);
        o.AddComponent<EventLog>();
    });
    Steps(8);  // both colliders are inside by now
    ASSERT_LT(mover->position().x, -1.5f);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& e) { return e.kind == "enter"; }), 2)
        << "one enter for each of the two objects";
}

}  // namespace hs::testing
