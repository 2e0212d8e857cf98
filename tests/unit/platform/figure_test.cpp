// Characters of primitives: which motion a controller's state shows, what the
// poses do with the limbs, and the primitive meshes they are drawn with.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine_fixture.h"
#include "platform/render/character_figure.h"
#include "platform/render/figure_pose.h"
#include "platform/render/primitives.h"

namespace hs::testing {

TEST(FigurePoseTest, StatesAndFlagsChooseTheMotion) {
    struct Case {
        AnimationView view;
        PoseChoice expected;
    };
    auto state = [](const char* s) {
        AnimationView v;
        v.state = s;
        return v;
    };
    auto flags = [](bool walk, bool run, bool back, bool tray) {
        AnimationView v;
        v.state = "Locomotion";
        v.walk = walk, v.run = run, v.back = back, v.tray = tray;
        return v;
    };
    const Case cases[] = {
        {state("Idle"), {Motion::Idle}},
        {state(""), {Motion::Idle}},
        {state("Sit"), {Motion::Sit}},
        {state("KeeperTake"), {Motion::KeeperCatch}},
        {state("kick_left"), {Motion::Kick}},
        {state("jump_start"), {Motion::Jump}},
        {state("run_fwd"), {Motion::Run}},
        {state("Dance3"), {Motion::Dance, 2}},
        {state("dance"), {Motion::Dance, 0}},
        {flags(true, false, false, false), {Motion::Walk}},
        {flags(true, true, false, false), {Motion::Run}},  // running wins over walking
        {flags(false, false, true, false), {Motion::Back}},
        {flags(true, false, false, true), {Motion::Walk, 0, true}},
        {flags(false, false, false, true), {Motion::Idle, 0, true}},
    };
    for (const Case& c : cases) {
        PoseChoice got = ChoosePose(c.view);
        EXPECT_EQ(got, c.expected)
            << c.view.state << " walk " << c.view.walk << " run " << c.view.run;
    }
}

TEST(FigurePoseTest, PosesMoveTheLimbsAsTheMotionSays) {
    // Walking: the legs swing against each other and change over time.
    Pose a = EvaluatePose({Motion::Walk}, 0.25f), b = EvaluatePose({Motion::Walk}, 0.8f);
    EXPECT_FLOAT_EQ(a.hipLeft, -a.hipRight);
    EXPECT_NE(a.hipLeft, b.hipLeft);
    EXPECT_GT(std::abs(EvaluatePose({Motion::Run}, 0.18f).hipLeft), std::abs(a.hipLeft));
    // Sitting: thighs forward and the body lowered.
    Pose sit = EvaluatePose({Motion::Sit}, 3);
    EXPECT_FLOAT_EQ(sit.hipLeft, 90);
    EXPECT_LT(sit.lift, -0.3f);
    // A tray keeps both arms forward whatever the legs do.
    Pose tray = EvaluatePose({Motion::Walk, 0, true}, 0.25f);
    EXPECT_FLOAT_EQ(tray.shoulderLeft, 80);
    EXPECT_FLOAT_EQ(tray.shoulderRight, 80);
    EXPECT_FLOAT_EQ(tray.hipLeft, a.hipLeft);
    // Every dance move differs from standing.
    for (int move = 0; move < 5; ++move) {
        Pose d = EvaluatePose({Motion::Dance, move}, 0.3f);
        EXPECT_TRUE(d.spreadLeft > 10 || d.hipLeft != 0 || d.shoulderLeft != 0 || d.turn != 0)
            << move;
    }
}

class FigureTest : public EngineFixture {};

TEST_F(FigureTest, AFigureWithoutAControllerStandsIdleUnlessToldAPose) {
    Object* o = world().CreateObject("Father");
    auto* figure = o->AddComponent<CharacterFigure>();
    EXPECT_EQ(figure->CurrentChoice().motion, Motion::Idle);
    std::vector<FigurePart> parts;
    figure->BuildParts(0, parts);
    EXPECT_GE(parts.size(), 6u);  // legs, body, head, arms at least
    figure->pose = "tray";
    figure->BuildParts(0, parts);
    EXPECT_TRUE(figure->CurrentChoice().tray);
    EXPECT_GE(parts.size(), 7u);  // and the tray
}

TEST(PrimitivesTest, FacesPointOutwardsWithNormalsOfUnitLength) {
    for (Primitive p : {Primitive::Box, Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder,
                        Primitive::Plane}) {
        MeshData m = BuildPrimitive(p);
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        for (const MeshVertex& v : m.vertices)
            EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f) << int(p);
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                             &c = m.vertices[m.indices[i + 2]];
            Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(face) < 1e-7f) continue;  // the sphere's poles
            // The winding agrees with the normals: front faces are outside.
            EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0)
                << int(p) << " triangle " << i / 3;
        }
    }
}

}  // namespace hs::testing
