// Triangle meshes as level geometry: the asset file, refused with its reason
// when it is bad, and a mesh floor that bodies land on.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace hs::testing {

// Writes a mesh file and a scene that uses it, loads the scene through the engine, then checks
// where the ball comes to rest or which reason was logged. WriteScene has to come before the load,
// which reads both files. Usable meshes have a test each; bad ones run through one test fed from a
// table.
class MeshColliderTest : public PhysicsFixture {
public:
    // A scene with a mesh floor from `mesh` and a ball above it.
    void WriteScene(const std::string& meshText, bool trigger = false) {
        WriteAsset("physics/floor.mesh.json", meshText);
        // The std::string in the middle is what makes the joining work: two bare literals cannot
        // be added with +.
        WriteAsset("scenes/Meshes.json", R"({"objects": [
            {"name": "Floor", "components": [{"class": "MeshCollider", "fields": {
                "mesh": {"asset": "physics/floor.mesh.json"}, "isTrigger": )" +
                                             std::string(trigger ? "true" : "false") + R"(}}]},
            {"name": "Ball", "position": [1, 2, 1], "components": [{"class": "SphereCollider"}, {"class": "Rigidbody"}]}
        ]})");
    }
    // A 10 x 10 square at y = 0. Both triangles are wound so that their normals point up (+y),
    // towards the ball.
    static constexpr const char* kFloor =
        R"({"vertices": [[-5, 0, -5], [5, 0, -5], [-5, 0, 5], [5, 0, 5]], "triangles": [[0, 2, 1], [1, 2, 3]]})";
};

TEST_F(MeshColliderTest, ABallLandsOnAMeshFloor) {
    WriteScene(kFloor);
    ASSERT_TRUE(engine().LoadSceneNow("Meshes"));
    // The ball's centre falls 1.5 m, about 0.55 s; 150 steps are 3 s, so it has long settled.
    Steps(150);
    EXPECT_NEAR(world().FindByPath("/Ball")->position().y, 0.5f, 0.02f);
}

TEST_F(MeshColliderTest, AMeshMarkedAsATriggerStaysSolidAndSaysSo) {
    WriteScene(kFloor, true);
    ASSERT_TRUE(engine().LoadSceneNow("Meshes"));
    Steps(150);
    // The height proves the floor solid: through a trigger the ball would have fallen.
    EXPECT_NEAR(world().FindByPath("/Ball")->position().y, 0.5f, 0.02f);
    EXPECT_TRUE(LoggedContaining("MeshCollider on /Floor cannot be a trigger; it stays solid"));
}

struct BadMesh {
    const char* name;
    const char* text;
    const char* reason;
};

class BadMeshTest : public MeshColliderTest, public ::testing::WithParamInterface<BadMesh> {};

TEST_P(BadMeshTest, IsRefusedWithItsReasonAndTheSceneWithIt) {
    WriteScene(GetParam().text);
    EXPECT_FALSE(engine().LoadSceneNow("Meshes"));
    EXPECT_TRUE(LoggedContaining(GetParam().reason))
        << "expected a line with: " << GetParam().reason;
    // The ball's own entry is valid, so its absence shows that one bad asset undoes the whole
    // load.
    EXPECT_EQ(world().FindByPath("/Ball"), nullptr) << "nothing of the scene stays";
}

// UnknownKey and ShortVertex also have no triangles, so their own faults must be reported before
// the emptiness. Three vertices allow indices 0 to 2, which makes 3 the first bad one.
INSTANTIATE_TEST_SUITE_P(
    Files, BadMeshTest,
    ::testing::Values(
        BadMesh{"NotAnObject", "[1, 2]", "a collision mesh must be an object"},
        BadMesh{"UnknownKey", R"({"vertices": [], "triangles": [], "normals": []})",
                "unknown key \"normals\""},
        BadMesh{"NoTriangles", R"({"vertices": [[0, 0, 0]]})", "\"triangles\" must be an array"},
        BadMesh{"ShortVertex", R"({"vertices": [[0, 0]], "triangles": []})",
                "vertex 0 must be three numbers"},
        BadMesh{"IndexOutOfRange",
                R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [[0, 1, 3]]})",
                "triangle 0 names no vertex: 3 (there are 3)"},
        BadMesh{"Empty", R"({"vertices": [[0, 0, 0]], "triangles": []})",
                "needs at least one triangle"},
        BadMesh{"NotJson", "{vertices", "floor.mesh.json: line 1, column 2: syntax error"},
        BadMesh{"NumberOutOfRange", R"({"vertices": [[1e400, 0, 0]], "triangles": []})",
                "floor.mesh.json: line 1, column 16: number overflow parsing '1e400'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace hs::testing
