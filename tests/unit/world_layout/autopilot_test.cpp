// The scenario autopilot (walkto, driveto) on small grounds built in code: it
// must reach its target through the controls alone, around what stands in
// the way, whichever way the camera looks, and fail plainly when it cannot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include <glm/geometric.hpp>

#include "../app/run_script_text.h"
#include "../physics/physics_fixture.h"
#include "app/scenario/runner.h"
#include "platform/core/registry.h"
#include "platform/nav/nav_surface.h"
#include "platform/nav/nav_surface_source.h"
#include "platform/packages/car/car_controller.h"
#include "platform/packages/third_person/basic_behaviour.h"
#include "platform/packages/third_person/move_behaviour.h"

namespace hs::testing {

// Notes where its object has been and how fast it went, every frame.
class TrackRecorder : public Component {
    HS_COMPONENT(TrackRecorder)
public:
    std::vector<Vec3> points;
    float topSpeed = 0;
    void LateUpdate() override {
        Vec3 p = object().position();
        float dt = engine().time().deltaTime();
        if (!points.empty() && dt > 0)
            topSpeed = std::max(topSpeed, glm::distance(p, points.back()) / dt);
        points.push_back(p);
    }
};
HS_REGISTER(TrackRecorder, Component) {}

// Takes the player's steering away at a given frame, carries it to a spot
// and gives the steering back a few frames later, as a walk-through door does.
class Carrier : public Component {
    HS_COMPONENT(Carrier)
public:
    int atFrame = 0;
    int forFrames = 0;
    Vec3 to{0};
    void Update() override {
        auto* steering = object().GetComponent<BasicBehaviour>();
        if (frame_ == atFrame) {
            steering->SetEnabled(false);
            object().SetPosition(to);
        }
        if (frame_ == atFrame + forFrames) steering->SetEnabled(true);
        ++frame_;
    }

private:
    int frame_ = 0;
};
HS_REGISTER(Carrier, Component) {}

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class AutopilotTest : public PhysicsFixture {
protected:
    // Runs `text` and returns the failures reported, one per line.
    std::vector<std::string> Run(const std::string& text, double dt = 1.0 / 60) {
        return RunScriptText(engine(), text, out_, dt);
    }
    std::vector<std::string> ParseErrors(const std::string& text) {
        return scenario::ParseScript(text, "t.scn").errors;
    }
    float Axis(const char* name) { return engine().input().GetAxis(engine().input().Axis(name)); }
    Object* Marker(const std::string& name, const Vec3& at) {
        Object* o = world().CreateObject(name);
        o->SetPosition(at);
        return o;
    }
    void NavBox(const std::string& name, const Vec3& at, const Vec3& size, bool walkable) {
        Object* o = Marker(name, at);
        auto* s = o->AddComponent<NavSurfaceSource>();
        s->size = size;
        s->walkable = walkable;
    }

    std::ostringstream out_;
};

// A 30 x 30 m floor with a wall across the middle (x -6..6, z -0.5..0.5),
// and a player on foot south of it who moves without physics: nothing would
// stop it walking straight through the wall, so only the path keeps it out.
class WalkToTest : public AutopilotTest {
protected:
    void SetUp() override {
        AutopilotTest::SetUp();
        NavBox("Floor", {0, -0.5f, 0}, {30, 1, 30}, true);
        NavBox("Wall", {0, 1, 0}, {12, 2, 1}, false);
        world().CreateObject("Navigation")->AddComponent<NavSurface>();
        camera = Marker("Camera", {0, 5, -10});
        player = world().CreateObject("Father");
        player->SetTag("Player");
        player->SetPosition({0, 0, -5});
        player->AddComponent<BasicBehaviour>()->playerCamera = camera;
        player->AddComponent<MoveBehaviour>();
        track = player->AddComponent<TrackRecorder>();
        Marker("North", {0, 0, 6});
    }
    static bool InWall(const Vec3& p) { return std::abs(p.x) < 6 && std::abs(p.z) < 0.5f; }

    Object* camera = nullptr;
    Object* player = nullptr;
    TrackRecorder* track = nullptr;
};

class WalkToCameraTest : public WalkToTest, public ::testing::WithParamInterface<float> {};

TEST_P(WalkToCameraTest, WalksRoundTheWallWhereverTheCameraLooks) {
    camera->SetEulerAngles({20, GetParam(), 0});
    EXPECT_THAT(Run("frames 1\nwalkto /North within 0.8\nframes 1\n"), IsEmpty());
    EXPECT_LE(glm::distance(glm::vec2(player->position().x, player->position().z), glm::vec2(0, 6)),
              0.8f);
    for (const Vec3& p : track->points)
        ASSERT_FALSE(InWall(p)) << "walked into the wall at " << p.x << ", " << p.z;
    EXPECT_EQ(Axis("Horizontal"), 0) << "the stick is let go on arrival";
    EXPECT_EQ(Axis("Vertical"), 0);
}

INSTANTIATE_TEST_SUITE_P(CameraYaw, WalkToCameraTest, ::testing::Values(0.0f, 90.0f, 225.0f));

TEST_F(WalkToTest, SprintsOnlyWhenAsked) {
    auto* move = player->GetComponent<MoveBehaviour>();
    EXPECT_THAT(Run("frames 1\nwalkto /North\n"), IsEmpty());
    EXPECT_LT(track->topSpeed, move->sprintSpeed - 1);

    player->SetPosition({0, 0, -5});
    track->topSpeed = 0;
    EXPECT_THAT(Run("walkto /North sprint\nframes 1\n"), IsEmpty());
    EXPECT_GT(track->topSpeed, move->runSpeed + 1);
    EXPECT_FALSE(engine().input().GetButton(engine().input().Button("Sprint")));
}

TEST_F(WalkToTest, HeadsStraightOnFromWhereverItWasCarriedWhileItHadNoSteering) {
    // On its way round the west end of the wall the player is carried past
    // the wall, to its north side; from there the target lies straight ahead.
    auto* carrier = player->AddComponent<Carrier>();
    carrier->atFrame = 20;
    carrier->forFrames = 10;
    carrier->to = Vec3(0, 0, 2);
    EXPECT_THAT(Run("walkto /North within 0.8\n"), IsEmpty());
    auto left = [&](size_t i) { return glm::distance(track->points[i], Vec3(0, 0, 6)); };
    size_t resumed = size_t(carrier->atFrame + carrier->forFrames);
    ASSERT_GT(track->points.size(), resumed);
    for (size_t i = resumed + 1; i < track->points.size(); ++i)
        ASSERT_LE(left(i), left(i - 1) + 1e-3f)
            << "walked away from the target at frame " << i << ", " << track->points[i].x << ", "
            << track->points[i].z;
}

TEST_F(WalkToTest, FailsWithWhereThePlayerGotToWhenTimeRunsOut) {
    auto failures = Run("frames 1\nwalkto /North within 0.5 timeout 1\nframes 1\n");
    ASSERT_THAT(failures, SizeIs(1));
    EXPECT_THAT(
        failures[0],
        HasSubstr("t.scn:2: expected walkto /North within 0.5 m in 1 s, got /Father still "));
    EXPECT_THAT(failures[0], HasSubstr(" m away at ("));
    EXPECT_EQ(Axis("Vertical"), 0) << "the stick is let go after a failure too";
    EXPECT_EQ(Axis("Horizontal"), 0);
}

TEST_F(WalkToTest, FailsWhenThereIsNoPlayerOnFoot) {
    player->SetActive(false);
    EXPECT_THAT(Run("walkto /North timeout 1\n"),
                ElementsAre(HasSubstr(
                    "no player on foot (an active object tagged Player with a BasicBehaviour)")));
    player->SetActive(true);
    player->SetTag("Untagged");
    EXPECT_THAT(Run("walkto /North timeout 1\n"), ElementsAre(HasSubstr("no player on foot")));
}

TEST_F(WalkToTest, RefusesMalformedLines) {
    struct Case {
        const char* line;
        const char* error;
    };
    for (const Case& c :
         {Case{"walkto /North within 0", "expected a distance in metres above 0, got 0"},
          Case{"walkto /North timeout -2", "expected a number of seconds above 0, got -2"},
          Case{"walkto /North slowly", "expected within, timeout or sprint, got slowly"},
          Case{"driveto /North sprint", "expected within, timeout or the end, got sprint"}})
        EXPECT_THAT(ParseErrors(c.line), ElementsAre(HasSubstr(c.error))) << c.line;
}

// An L of two roads on a solid floor: east along z = 0 from x -40 to 40 and
// north along x = 40 from z -4 to 60, and the player's car at the west end.
class DriveToTest : public AutopilotTest {
protected:
    void SetUp() override {
        AutopilotTest::SetUp();
        Floor({140, 1, 140});
        Road("East", {0, 0, 0}, {88, 0.02f, 8});
        Road("North", {40, 0, 28}, {8, 0.02f, 64});
        car = Build("Car", {-36, 1, 0}, [](Object& o) {
            o.SetTag("Player");
            o.SetEulerAngles({0, 90, 0});
            AddBox(o, {1.8f, 0.6f, 4})->center = Vec3(0, 0.5f, 0);
            AddBody(o)->mass = 1000;
            o.AddComponent<CarController>();
        });
        Steps(50);  // settles on its wheels
    }
    void Road(const std::string& name, const Vec3& at, const Vec3& size) {
        Object* o = Marker(name, at);
        o->SetTag("Road");
        o->AddComponent<NavSurfaceSource>()->size = size;
    }
    Object* car = nullptr;
};

TEST_F(DriveToTest, DrivesAlongTheRoadsRoundTheCornerAndStops) {
    Marker("Far", {40, 0, 55});
    EXPECT_THAT(Run("driveto /Far within 4 timeout 60\nframes 1\n", Time::kFixedStep), IsEmpty());
    EXPECT_LE(glm::distance(glm::vec2(car->position().x, car->position().z), glm::vec2(40, 55)),
              6.0f);
    EXPECT_LT(glm::length(car->GetComponent<Rigidbody>()->velocity), 1.0f) << "braked to a stop";
    EXPECT_EQ(Axis("Vertical"), 0);
}

TEST_F(DriveToTest, FailsPlainlyWithoutACarOrRoads) {
    Marker("Far", {40, 0, 55});
    world().FindByPath("/East")->SetTag("Untagged");
    world().FindByPath("/North")->SetTag("Untagged");
    EXPECT_THAT(Run("driveto /Far timeout 1\n", Time::kFixedStep),
                ElementsAre(HasSubstr(
                    "no roads (objects tagged Road with a NavSurfaceSource) to drive on")));
    car->SetTag("Untagged");
    EXPECT_THAT(Run("driveto /Far timeout 1\n", Time::kFixedStep),
                ElementsAre(HasSubstr(
                    "no player's car (an active object tagged Player with a CarController)")));
}

}  // namespace
}  // namespace hs::testing
