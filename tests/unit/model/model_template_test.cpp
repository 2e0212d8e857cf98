// Model files copied into scenes as templates: the nodes become objects
// named as in the file, in the game's axes, and a bad or missing model, or a
// node the file lacks, refuses the scene with the file, node and reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "../platform/engine_fixture.h"
#include "platform/model/model_mesh.h"

namespace hs::testing {

// Puts a real car model into the fixture's assets folder as models/car.glb, so that tests can
// write small scenes that name it and load them through the engine. A scene that loads is judged
// by the objects found in the world, a refused one by the last line of the log, so nothing may be
// logged between the load and that check.
class ModelTemplateTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::filesystem::create_directories(dir_ / "assets" / "models");
        std::filesystem::copy_file(
            std::filesystem::path(HEARTHSIDE_ASSETS_DIR) / "models/cars/hatchback.glb",
            dir_ / "assets" / "models" / "car.glb");
    }
};

TEST_F(ModelTemplateTest, NodesBecomeObjectsInTheGamesAxes) {
    // The first entry takes the whole file and overrides a field on one of its nodes' components;
    // the second takes a single node.
    WriteAsset("scenes/Street.json", R"({"objects": [
        {"template": "models/car.glb", "name": "Car", "position": [5, 0, 0],
         "set": {"Body:ModelMesh.paint": {"color": [1, 0, 0]}}},
        {"template": "models/car.glb#WheelFrontLeft", "name": "Spare"}]})");
    ASSERT_TRUE(engine().LoadSceneNow("Street"));
    Object* car = world().FindByPath("/Car");
    ASSERT_NE(car, nullptr);
    for (const char* part :
         {"Body", "WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight"})
        EXPECT_NE(car->Find(part), nullptr) << part;
    auto* body = car->Find("Body")->GetComponent<ModelMesh>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->node, "Body");
    EXPECT_EQ(body->paint.color, Vec3(1, 0, 0));
    ASSERT_NE(body->Mesh(), nullptr);
    EXPECT_GE(body->paintMaterial(), 0);
    // The car's left is the game's -x, its front +z.
    Vec3 frontLeft = car->Find("WheelFrontLeft")->localPosition();
    // Only the signs are checked, so the model's proportions may change freely.
    EXPECT_LT(frontLeft.x, 0);
    EXPECT_GT(frontLeft.z, 0);
    EXPECT_GT(car->Find("WheelFrontRight")->localPosition().x, 0);
    EXPECT_LT(car->Find("WheelRearLeft")->localPosition().z, 0);
    // The named node becomes the object itself, under the scene's name for it: the mesh sits on
    // "Spare", with no child in between.
    Object* spare = world().FindByPath("/Spare");
    ASSERT_NE(spare, nullptr);
    EXPECT_NE(spare->GetComponent<ModelMesh>(), nullptr);
    EXPECT_TRUE(spare->children().empty());
}

struct BadModel {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Pasted unescaped into the scene's JSON, so it must hold no quote or backslash.
    const char* templatePath;
    const char* garbage;  // written to models/bad.glb when set
    const char* reason;
};

// The fixture is already a gtest test class, so the parameter comes through the interface alone;
// TestWithParam would bring in a second Test base.
class BadModelTest : public ModelTemplateTest, public ::testing::WithParamInterface<BadModel> {};

TEST_P(BadModelTest, RefusesTheSceneWithFileNodeAndReason) {
    const BadModel& b = GetParam();
    if (b.garbage) WriteAsset("models/bad.glb", b.garbage);
    // The bad template sits in a child, so the log has to give a path through the tree, and the
    // parent "A" shows whether a half-built scene was left behind.
    WriteAsset("scenes/Bad.json",
               std::string(R"({"objects": [{"name": "A", "children": [{"template": ")") +
                   b.templatePath + R"("}]}]})");
    EXPECT_FALSE(engine().LoadSceneNow("Bad"));
    const std::string& line = Log::Get().Lines().back();
    EXPECT_NE(line.find("scenes/Bad.json"), std::string::npos) << line;
    EXPECT_NE(line.find("/objects/0/children/0/template"), std::string::npos) << line;
    EXPECT_NE(line.find(b.reason), std::string::npos) << line;
    EXPECT_EQ(world().FindByPath("/A"), nullptr);
}

static const BadModel kBadModels[] = {
    {"missing_file", "models/none.glb", nullptr, "missing asset \"models/none.glb\""},
    {"not_a_model", "models/bad.glb", "glTF? no, a text file",
     "models/bad.glb: not a glTF binary file"},
    {"truncated", "models/bad.glb", "glTF\x02\0\0\0\xff\xff\0\0",
     "models/bad.glb: not a glTF binary file"},
    {"missing_node", "models/car.glb#Boot", nullptr,
     "models/car.glb: no node \"Boot\" in the model"},
};

INSTANTIATE_TEST_SUITE_P(Table, BadModelTest, ::testing::ValuesIn(kBadModels),
                         [](const auto& info) { return std::string(info.param.name); });

// A glTF binary of nothing but its JSON: nodes, no meshes.
std::string Glb(std::string json) {
    // Chunks are padded to a multiple of 4, with spaces because JSON ignores them: 10 bytes grow
    // to 12, while 8 stay 8.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    auto word = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    // The total counts the 12-byte file header, the 8-byte chunk header and the padded JSON, so 12
    // bytes of JSON give 32.
    return "glTF" + word(2) + word(uint32_t(12 + 8 + json.size())) + word(uint32_t(json.size())) +
           "JSON" + json;
}

// Node trees a scene could not hold, and JSON nested deeper than any reader
// may walk, are refused before they are walked.
TEST_F(ModelTemplateTest, NodesOrJsonTooDeepAreRefused) {
    // Each node holds the next, n0 down to n99, which has no children: 100 levels against the
    // limit of 64.
    std::string chain;
    for (int i = 0; i < 100; ++i)
        chain +=
            (i ? "," : "") + fmt::format(R"({{"name": "n{}"{}}})", i,
                                         i < 99 ? fmt::format(R"(, "children": [{}])", i + 1) : "");
    // Every bracket is closed, so depth is the only thing wrong. The text before it is 104
    // characters long and leaves three levels open, so column 202 is the 98th bracket and opens
    // level 101.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const struct {
        std::string nodes, reason;
    } cases[] = {
        {chain, "nodes nested deeper than 64, or in a loop"},
        {R"({"name": "a", "children": [1]}, {"name": "b", "children": [0]})",
         "nodes nested deeper than 64, or in a loop"},
        {R"({"name": "a", "extras": )" + deep + "}",
         "line 1, column 202: nested deeper than 100 levels"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A file name for each case, so the message checked can only be about that case's model.
        const std::string file = fmt::format("models/bad{}.glb", i);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the engine reads it.
        std::ofstream(dir_ / "assets" / file, std::ios::binary)
            << Glb(R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],)"
                   R"( "nodes": [)" +
                   cases[i].nodes + "]}");
        WriteAsset("scenes/Bad.json", R"({"objects": [{"template": ")" + file + R"("}]})");
        EXPECT_FALSE(engine().LoadSceneNow("Bad"));
        EXPECT_EQ(Log::Get().Lines().back(),
                  "Scene \"Bad\" refused: scenes/Bad.json: "
                  "/objects/0/template: " +
                      file + ": " + cases[i].reason);
    }
}

}  // namespace hs::testing
