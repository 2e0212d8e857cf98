// The third-person package steering a character from the movement axes,
// relative to the camera, and setting its Animator's flags and speed.
#include <gtest/gtest.h>

#include "../platform/engine_fixture.h"
#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/packages/third_person/basic_behaviour.h"
#include "platform/packages/third_person/move_behaviour.h"
#include "platform/physics/character_controller.h"

namespace hs::testing {

// Sets stick, sprint and jump on the engine's input and checks where the character goes and what
// its Animator is told. SetUp puts BasicBehaviour and MoveBehaviour on the character and the
// Animator on a child object, connects the clip set and the camera, and then runs a first frame.
// Input stays as it was set, so a test pushes the stick once and runs many frames. The jump test
// adds a walker of its own with a CharacterController.
class MoveBehaviourFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string error;
        set_ = AnimationSet::Load(
            std::filesystem::path(HEARTHSIDE_ASSETS_DIR) / "anim/person.anim.json", error);
        ASSERT_TRUE(set_) << error;
        camera_ = world().CreateObject("Camera");
        character_ = world().CreateObject("Father");
        manager_ = character_->AddComponent<BasicBehaviour>();
        move_ = character_->AddComponent<MoveBehaviour>();
        Object* model = world().CreateObject("Model", character_);
        animator_ = model->AddComponent<Animator>();
        animator_->controller = set_.get();
        manager_->playerCamera = camera_;
        Frames(1);
    }
    void Stick(float h, float v) {
        Input& in = engine().input();
        in.SetAxis(in.Axis("Horizontal"), h);
        in.SetAxis(in.Axis("Vertical"), v);
    }
    void Sprint(bool held) { engine().input().SetButton(engine().input().Button("Sprint"), held); }

    std::unique_ptr<AnimationSet> set_;
    Object* camera_ = nullptr;
    Object* character_ = nullptr;
    BasicBehaviour* manager_ = nullptr;
    MoveBehaviour* move_ = nullptr;
    Animator* animator_ = nullptr;
};

namespace {

struct SteerCase {
    const char* name;
    float cameraYaw;
    float h, v;
    bool sprint;
    Vec3 direction;  // of travel, in world axes
    float speed;     // metres per second, with the package's default speeds
    bool walk, run;
    float animationSpeed;
};

// One over the square root of 2, which gives the diagonal direction length 1, as the dot product
// checks need.
const float kDiag = 0.70710678f;

// A yaw of 90 turns forward from +z to +x. A push of 0.3 walks at 2, a full push runs at 5, and
// sprint raises that to 8 with the animation at 1.5. Sprint without a push changes nothing.
const SteerCase kSteer[] = {
    {"forward", 0, 0, 1, false, {0, 0, 1}, 5, false, true, 1},
    {"forward_with_camera_turned_right", 90, 0, 1, false, {1, 0, 0}, 5, false, true, 1},
    {"right", 0, 1, 0, false, {1, 0, 0}, 5, false, true, 1},
    {"back_towards_camera_turned_round", 180, 0, -1, false, {0, 0, 1}, 5, false, true, 1},
    {"gentle_push_walks", 0, 0, 0.3f, false, {0, 0, 1}, 2, true, false, 1},
    {"diagonal_no_faster", 0, 1, 1, false, {kDiag, 0, kDiag}, 5, false, true, 1},
    {"sprint", 0, 0, 1, true, {0, 0, 1}, 8, false, true, 1.5f},
    {"sprint_held_standing_still", 0, 0, 0, true, {0, 0, 0}, 0, false, false, 1},
};

}  // namespace

class MoveBehaviourSteerTest : public MoveBehaviourFixture,
                               public ::testing::WithParamInterface<SteerCase> {};

TEST_P(MoveBehaviourSteerTest, MovesRelativeToTheCamera) {
    const SteerCase& c = GetParam();
    // If the pitch leaked into the steering, the direction check would catch it: the cosine of 20
    // degrees is about 0.94, below 0.999.
    camera_->SetEulerAngles({20, c.cameraYaw, 0});  // looking down a little: still level movement
    Stick(c.h, c.v);
    Sprint(c.sprint);
    Frames(1);  // input takes effect
    Vec3 from = character_->position();
    // 60 frames are one second, so the distance in metres can be compared directly with the speed.
    Frames(60);
    Vec3 moved = character_->position() - from;
    EXPECT_NEAR(glm::length(moved), c.speed, 0.05f);
    // Normalizing a zero vector gives no usable direction, so the row that stands still skips
    // these checks.
    if (c.speed > 0) {
        // Above 0.999 means within about 2.6 degrees of the expected direction.
        EXPECT_GT(glm::dot(glm::normalize(moved), c.direction), 0.999f);
        EXPECT_GT(glm::dot(character_->forward(), c.direction), 0.999f) << "faces the way it goes";
    }
    EXPECT_EQ(animator_->GetBool("walk"), c.walk);
    EXPECT_EQ(animator_->GetBool("run"), c.run);
    EXPECT_FLOAT_EQ(animator_->speed, c.animationSpeed);
}

INSTANTIATE_TEST_SUITE_P(Sticks, MoveBehaviourSteerTest, ::testing::ValuesIn(kSteer),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveBehaviourFixture, SwitchedOffItNoLongerSteers) {
    Stick(0, 1);
    Frames(10);
    // Each behaviour is switched off alone and put back before the next, so either one must be
    // enough to stop the steering while the stick is still pushed.
    for (Component* off : std::initializer_list<Component*>{manager_, move_}) {
        off->SetEnabled(false);
        Vec3 held = character_->position();
        Frames(30);
        EXPECT_EQ(character_->position(), held) << off->classInfo().name << " off";
        off->SetEnabled(true);
    }
    Vec3 held = character_->position();
    Frames(10);
    // Ten frames at 5 m/s cover about 0.83 m, so 0.5 leaves some slack.
    EXPECT_GT(character_->position().z, held.z + 0.5f);
}

TEST_F(MoveBehaviourFixture, GameSpeedZeroHoldsTheCharacter) {
    Stick(1, 1);
    Frames(5);
    // The stick stays pushed, so only the stopped game time can hold the character.
    engine().time().SetTimeScale(0);
    Vec3 held = character_->position();
    Quat facing = character_->rotation();
    Frames(30);
    EXPECT_EQ(character_->position(), held);
    EXPECT_EQ(character_->rotation(), facing);
}

}  // namespace hs::testing

namespace hs::testing {

// With a character mover the character falls onto the ground and jumps off it.
TEST_F(MoveBehaviourFixture, MovesThroughItsCharacterControllerAndJumps) {
    Object* ground = world().CreateObject("Ground");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, the height expected
    // after each landing.
    ground->SetLocalPosition({0, -0.5f, 0});
    // A static box collider, set up through the registry as a scene file would.
    Component* box = ground->AddComponent(*Registry::Get().Find("BoxCollider"));
    // Setting a field returns an error text; an empty one means the value was taken.
    ASSERT_EQ(box->classInfo().FindField("size")->set(box, Value(Vec3(40, 1, 40))), "");
    // A character whose mover is there when its behaviours wake, as in a scene file.
    Object* walker = world().CreateObject("Walker");
    walker->SetLocalPosition({0, 1, 0});
    auto* mover = walker->AddComponent<CharacterController>();
    walker->AddComponent<BasicBehaviour>();
    auto* move = walker->AddComponent<MoveBehaviour>();
    // The fixture's own character listens to the same input, so it is taken out of the scene.
    character_->SetActive(false);
    Frames(60);
    // The rest depends on standing on the ground, so the test stops here if the walker has not
    // landed.
    ASSERT_TRUE(mover->isGrounded);
    EXPECT_NEAR(walker->position().y, 0, 0.1f);

    Input& in = engine().input();
    in.SetButton(in.Button("Jump"), true);
    Frames(1);
    // Released after one frame, so that a held button cannot start a second jump.
    in.SetButton(in.Button("Jump"), false);
    float top = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        // Sampled after every frame, because the peak lies somewhere inside the 90 frames and the
        // walker is back on the ground at their end.
        top = std::max(top, walker->position().y);
    }
    EXPECT_NEAR(top, move->jumpHeight, 0.15f);
    EXPECT_TRUE(mover->isGrounded);
    EXPECT_NEAR(walker->position().y, 0, 0.1f);
}

}  // namespace hs::testing
