// Every model under assets/models loads, and has what the scenes and the
// animators ask of it: the people and the dog their skinned body, face
// joints and every clip of their animation controller; the cars their painted body and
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

// Both kinds of look-up here share this root: the folder scans walk it on disk and LoadModel hands
// it to the asset cache, so a path relative to it names the same file to either. The tests gather
// such paths from folders or from the scenes' JSON text, load each model, then ask it for nodes,
// materials and clips by name, taking a negative index as not found.
const std::filesystem::path kAssets = HEARTHSIDE_ASSETS_DIR;

// A failed load is reported here with the path and the loader's reason but does not end the test,
// so callers skip a null and go on to the next model. The root is set on every call, so no test
// relies on another having run first.
const Model* LoadModel(const std::string& path) {
    AssetCache::Get().SetRoot(kAssets);
    std::string error;
    const Model* m = AssetCache::Get().Load<Model>(path, error);
    EXPECT_NE(m, nullptr) << path << ": " << error;
    return m;
}

// The paths are relative to kAssets, not to `folder`: "models/cars" gives
// "models/cars/hatchback.glb", the form LoadModel takes. The folder has to exist, as the iterator
// throws otherwise.
std::vector<std::string> ModelsUnder(const std::string& folder) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::recursive_directory_iterator(kAssets / folder))
        if (e.path().extension() == ".glb")
            out.push_back(std::filesystem::relative(e.path(), kAssets).string());
    // Directory order is unspecified; sorting keeps failures in the same order from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

// A file that cannot be opened reads as empty text, so a scan finds nothing in it.
std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(ModelAssets, EveryModelLoadsWithMeshes) {
    auto models = ModelsUnder("models");
    // With no files the loop below would pass without having checked anything.
    ASSERT_FALSE(models.empty());
    for (const std::string& path : models) {
        const Model* m = LoadModel(path);
        if (!m) continue;
        EXPECT_FALSE(m->roots.empty()) << path;
        EXPECT_FALSE(m->meshes.empty()) << path;
        for (const ModelMeshData& mesh : m->meshes)
            for (const ModelPrimitive& p : mesh.primitives)
                EXPECT_FALSE(p.indices.empty()) << path << " " << mesh.name;
    }
}

// What a skinned character needs: its animation controller's clips and the
// joints the game reads.
struct Character {
    const char* model;  // a file, or a folder for every model in it but `except`
    // Compared with the whole listed path, so it includes the folder; "" equals no path and drops
    // nothing.
    const char* except;
    const char* anim;
    std::vector<const char*> joints;
    bool shirt;  // wears the outfit on a "Shirt" material
};

TEST(ModelAssets, CharactersHaveTheirSkinFaceAndEveryClipOfTheirController) {
    const Character kCharacters[] = {
        {"models/people",
         "models/people/dog.glb",
         "anim/person.anim.json",
         {"Hips", "Head", "Eyes", "Mouth", "ArmLower.L", "ArmLower.R", "LegLower.L", "LegLower.R"},
         true},
        {"models/people/dog.glb",
         "",
         "anim/dog.anim.json",
         {"Spine", "Head", "Eyes", "Tail", "LegFL", "LegBR"},
         false},
    };
    for (const Character& c : kCharacters) {
        std::string error;
        auto anim = AnimationSet::Load(kAssets / c.anim, error);
        ASSERT_TRUE(anim) << error;
        // A folder becomes the list of its models and a single file a list of one, so the loop
        // below treats both alike.
        std::vector<std::string> files = std::filesystem::is_directory(kAssets / c.model)
                                             ? ModelsUnder(c.model)
                                             : std::vector<std::string>{c.model};
        std::erase(files, std::string(c.except));
        ASSERT_FALSE(files.empty()) << c.model;
        for (const std::string& path : files) {
            const Model* m = LoadModel(path);
            if (!m) continue;
            int body = m->FindNode("Body");
            // Fatal, since the index is used on the next line.
            ASSERT_GE(body, 0) << path << ": no node \"Body\"";
            EXPECT_GE(m->nodes[size_t(body)].skin, 0) << path << ": Body has no skin";
            if (c.shirt) {
                EXPECT_GE(m->FindMaterial("Shirt"), 0)
                    << path << ": no material \"Shirt\" for the outfit";
            }
            // A node of the right name is not enough, it must also be a joint. The range test
            // comes first so that a missing node's -1 never indexes the array.
            for (const char* joint : c.joints) {
                int j = m->FindNode(joint);
                EXPECT_TRUE(j >= 0 && m->nodes[size_t(j)].joint)
                    << path << ": no joint \"" << joint << "\"";
            }
            // The names come from the controller file, so a clip added there is at once required
            // of every model checked against it.
            for (const AnimClipInfo& clip : anim->clips)
                EXPECT_GE(m->FindClip(clip.name), 0) << path << ": no clip \"" << clip.name << "\"";
        }
    }
}

// The driver sits behind the windows: they must be see-through glass.
TEST(ModelAssets, CarsHaveAPaintedBodyClearWindowsAndFourWheels) {
    for (const std::string& path : ModelsUnder("models/cars")) {
        const Model* m = LoadModel(path);
        if (!m) continue;
        int body = m->FindNode("Body");
        ASSERT_GE(body, 0) << path << ": no node \"Body\"";
        EXPECT_GE(m->FindMaterial("Paint"), 0) << path << ": no material \"Paint\"";
        const int glass = m->FindMaterial("clearglass");
        ASSERT_GE(glass, 0) << path << ": no material \"clearglass\"";
        // Both are needed: the material must blend, and its alpha must be below 0.6, so 0.4 passes
        // and 0.6 fails.
        EXPECT_TRUE(m->materials[size_t(glass)].blend) << path << ": the windows are opaque";
        EXPECT_LT(m->materials[size_t(glass)].baseColour.a, 0.6f) << path;
        for (const char* wheel :
             {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight"})
            EXPECT_GE(m->FindNode(wheel), 0) << path << ": no node \"" << wheel << "\"";
    }
}

// The states that scenes and templates ask people to play (a seat's "anim",
// a dialogue line's "PlayerAnim", a dance's "Anims", ...) are states of the
// person's controller, whose clips every person model has (above).
TEST(ModelAssets, EveryStateTheScenesPlayIsAPersonsState) {
    std::string error;
    auto person = AnimationSet::Load(kAssets / "anim/person.anim.json", error);
    ASSERT_TRUE(person) << error;
    // The quote before the alternatives makes the key match whole, so a longer key that merely
    // ends in "Anim" is passed over unless it is listed. An empty value is not collected.
    const std::regex one(R"re("(?:anim|Anim|PlayerAnim|OppAnim|TaskAnim|DropAnim)": *"([^"]+)")re");
    // Captures all between the brackets, line breaks included: from "Anims": ["Dance1", "Dance2"]
    // it takes both quoted names as one piece, which `name` then splits.
    const std::regex list(R"re("Anims": *\[([^\]]*)\])re");
    const std::regex name(R"re("([^"]+)")re");
    std::set<std::string> played;
    for (const char* folder : {"scenes", "templates"})
        for (auto& e : std::filesystem::recursive_directory_iterator(kAssets / folder)) {
            if (e.path().extension() != ".json") continue;
            // The regex iterators point into this string, so it must be a named variable that
            // outlives them; `names` below is one for the same reason.
            const std::string text = Read(e.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), one);
                 it != std::sregex_iterator(); ++it)
                played.insert((*it)[1]);
            for (auto it = std::sregex_iterator(text.begin(), text.end(), list);
                 it != std::sregex_iterator(); ++it) {
                const std::string names = (*it)[1];
                for (auto n = std::sregex_iterator(names.begin(), names.end(), name);
                     n != std::sregex_iterator(); ++n)
                    played.insert((*n)[1]);
            }
        }
    // Guards the patterns themselves: if the JSON's keys or spacing changed, the set could come
    // out empty and the last loop would pass unseen.
    for (const char* expected : {"Sit", "Serve", "Typing", "Dance1"})
        EXPECT_TRUE(played.contains(expected)) << "the scan missed \"" << expected << "\"";
    for (const std::string& state : played)
        EXPECT_GE(person->FindState(state), 0)
            << "no state \"" << state << "\" in anim/person.anim.json";
}

// Scenes and templates name models as "models/x.glb" or "models/x.glb#Node".
TEST(ModelAssets, EveryModelAndNodeTheScenesNameExists) {
    // Group 1 is the file and group 3 the node without its "#". A reference with no "#" leaves
    // group 3 unmatched, which converts to an empty string and skips the node check.
    const std::regex reference(R"re("(models/[^"#]+\.glb)(#([^"]+))?")re");
    std::set<std::string> named;
    for (const char* folder : {"scenes", "templates"})
        for (auto& e : std::filesystem::recursive_directory_iterator(kAssets / folder)) {
            if (e.path().extension() != ".json") continue;
            const std::string text = Read(e.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), reference);
                 it != std::sregex_iterator(); ++it) {
                const std::string file = (*it)[1], node = (*it)[3];
                named.insert(file);
                // Adds the scene or template to each failure below, including those raised inside
                // LoadModel, which knows only the model's path.
                SCOPED_TRACE(e.path().string());
                const Model* m = LoadModel(file);
                if (m && !node.empty()) {
                    EXPECT_GE(m->FindNode(node), 0) << file << ": no node \"" << node << "\"";
                }
            }
        }
    EXPECT_FALSE(named.empty());
}

}  // namespace hs::testing
