// Every model under assets/models loads, and has what the scenes and the
// animators ask of it: the people their skinned body, face joints and every
// clip of the person's animation controller; the cars their painted body and
// four wheels; and each "file.glb#Node" a scene or template names, its node.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/anim/animation_set.h"
#include "platform/core/asset.h"
#include "platform/model/model.h"

namespace hs::testing {

namespace {

const std::filesystem::path kAssets = HEARTHSIDE_ASSETS_DIR;

const Model* LoadModel(const std::string& path) {
    AssetCache::Get().SetRoot(kAssets);
    std::string error;
    const Model* m = AssetCache::Get().Load<Model>(path, error);
    EXPECT_NE(m, nullptr) << path << ": " << error;
    return m;
}

std::vector<std::string> ModelsUnder(const std::string& folder) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::recursive_directory_iterator(kAssets / folder))
        if (e.path().extension() == ".glb") out.push_back(std::filesystem::relative(e.path(), kAssets).string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(ModelAssets, EveryModelLoadsWithMeshes) {
    auto models = ModelsUnder("models");
    ASSERT_FALSE(models.empty());
    for (const std::string& path : models) {
        const Model* m = LoadModel(path);
        if (!m) continue;
        EXPECT_FALSE(m->roots.empty()) << path;
        EXPECT_FALSE(m->meshes.empty()) << path;
        for (const ModelMeshData& mesh : m->meshes)
            for (const ModelPrimitive& p : mesh.primitives) EXPECT_FALSE(p.indices.empty()) << path << " " << mesh.name;
    }
}

TEST(ModelAssets, PeopleHaveTheirSkinFaceAndEveryClipOfTheirController) {
    std::string error;
    auto person = AnimationSet::Load(kAssets / "anim/person.anim.json", error);
    ASSERT_TRUE(person) << error;
    for (const std::string& path : ModelsUnder("models/people")) {
        const Model* m = LoadModel(path);
        if (!m) continue;
        int body = m->FindNode("Body");
        ASSERT_GE(body, 0) << path << ": no node \"Body\"";
        EXPECT_GE(m->nodes[size_t(body)].skin, 0) << path << ": Body has no skin";
        EXPECT_GE(m->FindMaterial("Shirt"), 0) << path << ": no material \"Shirt\" for the outfit";
        for (const char* joint : {"Hips", "Head", "Eyes", "Mouth", "ArmLower.L", "ArmLower.R", "LegLower.L", "LegLower.R"}) {
            int j = m->FindNode(joint);
            EXPECT_TRUE(j >= 0 && m->nodes[size_t(j)].joint) << path << ": no joint \"" << joint << "\"";
        }
        for (const AnimClipInfo& clip : person->clips)
            EXPECT_GE(m->FindClip(clip.name), 0) << path << ": no clip \"" << clip.name << "\"";
    }
}

TEST(ModelAssets, CarsHaveAPaintedBodyAndFourWheels) {
    for (const std::string& path : ModelsUnder("models/cars")) {
        const Model* m = LoadModel(path);
        if (!m) continue;
        int body = m->FindNode("Body");
        ASSERT_GE(body, 0) << path << ": no node \"Body\"";
        EXPECT_GE(m->FindMaterial("Paint"), 0) << path << ": no material \"Paint\"";
        for (const char* wheel : {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight"})
            EXPECT_GE(m->FindNode(wheel), 0) << path << ": no node \"" << wheel << "\"";
    }
}

// Scenes and templates name models as "models/x.glb" or "models/x.glb#Node".
TEST(ModelAssets, EveryModelAndNodeTheScenesNameExists) {
    const std::regex reference(R"re("(models/[^"#]+\.glb)(#([^"]+))?")re");
    std::set<std::string> named;
    for (const char* folder : {"scenes", "templates"})
        for (auto& e : std::filesystem::recursive_directory_iterator(kAssets / folder)) {
            if (e.path().extension() != ".json") continue;
            const std::string text = Read(e.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), reference); it != std::sregex_iterator(); ++it) {
                const std::string file = (*it)[1], node = (*it)[3];
                named.insert(file);
                SCOPED_TRACE(e.path().string());
                const Model* m = LoadModel(file);
                if (m && !node.empty()) EXPECT_GE(m->FindNode(node), 0) << file << ": no node \"" << node << "\"";
            }
        }
    EXPECT_FALSE(named.empty());
}

}  // namespace hs::testing
