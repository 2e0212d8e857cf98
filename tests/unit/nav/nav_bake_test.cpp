// Baked navigation surfaces: the committed bakes match their scenes, a load
// takes a bake only when it was made from the same sources and settings, and
// the baked surface walks the same paths as the built one.
#include <gtest/gtest.h>

#include <DetourNavMesh.h>

#include <cstring>
#include <fstream>
#include <functional>

#include "../platform/engine_fixture.h"
#include "platform/core/world.h"
#include "platform/nav/nav_bake.h"
#include "platform/nav/nav_surface.h"
#include "platform/nav/nav_surface_source.h"

namespace hs::testing {

namespace {

// Why two meshes differ, or "" when every tile holds the same bytes.
std::string TileDifference(const dtNavMesh& a, const dtNavMesh& b) {
    if (std::memcmp(a.getParams(), b.getParams(), sizeof(dtNavMeshParams)) != 0)
        return "other mesh parameters";
    for (int i = 0; i < a.getMaxTiles(); ++i) {
        const dtMeshTile *ta = a.getTile(i), *tb = b.getTile(i);
        bool ha = ta && ta->header, hb = tb && tb->header;
        if (ha != hb) return "tile " + std::to_string(i) + " is in one mesh only";
        if (ha &&
            (ta->dataSize != tb->dataSize || std::memcmp(ta->data, tb->data, ta->dataSize) != 0))
            return "tile " + std::to_string(i) + " differs";
    }
    return "";
}

}  // namespace

// Every scene with a navigation surface, the game's and the tests', has a
// bake beside it made from its sources as they are when the scene opens, and
// that bake is what Recast builds from them today (a change to the build
// itself would show here too).
TEST(CommittedNavBakes, MatchTheirScenes) {
    Log::Get().SetEcho(false);
    const EngineConfig config{HEARTHSIDE_ASSETS_DIR, {}, HEARTHSIDE_TEST_ASSETS_DIR};
    int baked = 0;
    for (const std::filesystem::path& folder : {config.assetsDir, config.testAssetsDir})
        for (const auto& entry : std::filesystem::directory_iterator(folder / "scenes")) {
            if (entry.path().extension() != ".json") continue;
            const std::string scene = entry.path().stem().string();
            Engine engine(config);
            ASSERT_TRUE(engine.LoadSceneNow(scene)) << scene;
            const NavSurface* surface = NavSurface::Find(engine.world());
            if (!surface) continue;
            ++baked;
            NavGeometry geometry = surface->Geometry();
            NavBakeRead read =
                ReadNavBake(folder / NavBakeFile(scene), NavBakeKey(geometry, surface->Settings()));
            if (read.status != NavBakeStatus::kLoaded) {
                ADD_FAILURE() << "the baked navigation surface of scene " << scene
                              << " is missing or stale: run `hearthside --bake-nav --test-assets "
                                 "tests/assets` and commit assets/nav/ and tests/assets/nav/";
                continue;
            }
            std::string error;
            NavBuildResult built = BuildNavMesh(geometry, surface->Settings(), error);
            ASSERT_TRUE(built.mesh) << scene << ": " << error;
            EXPECT_EQ(TileDifference(*read.built.mesh, *built.mesh), "")
                << "scene " << scene
                << ": the bake is not what the build makes from the same sources; "
                << "raise kNavBuildVersion and run `hearthside --bake-nav --test-assets "
                   "tests/assets`";
            EXPECT_EQ(read.built.polygons, built.polygons) << scene;
        }
    EXPECT_GT(baked, 0);
    Log::Get().SetEcho(true);
}

// A floor with a wall across it, the walker's way bending round the wall.
class NavBakeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteAsset("scenes/Yard.json", R"({"objects": [
            {"name": "Floor", "position": [0, -0.5, 0],
             "components": [{"class": "NavSurfaceSource", "fields": {"size": [30, 1, 30]}}]},
            {"name": "Wall", "position": [0, 1, 0],
             "components": [{"class": "NavSurfaceSource", "fields": {"walkable": false, "size": [12, 2, 1]}}]},
            {"name": "Navigation", "components": [{"class": "NavSurface"}]}]})");
    }
    // The scene opened and its first frame run: the surface is in place.
    NavSurface& Open() {
        EXPECT_TRUE(engine().LoadSceneNow("Yard"));
        NavSurface* surface = NavSurface::Find(world());
        Frames(1);
        return *surface;
    }
    static std::vector<Vec3> WayAcross(const NavSurface& surface) {
        std::vector<Vec3> corners;
        surface.FindPath({1, 0, -8}, {-2, 0, 9}, corners);
        return corners;
    }
    std::filesystem::path BakeFile() const { return dir_ / "assets" / NavBakeFile("Yard"); }
    size_t LinesMentioning(const std::string& part) const {
        size_t n = 0;
        auto& lines = Log::Get().Lines();
        for (size_t i = mark_; i < lines.size(); ++i) n += lines[i].find(part) != std::string::npos;
        return n;
    }
};

struct BakeFileCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> spoil;
    const char* logged;  // the reason given for building; nullptr: the bake is taken
};

const BakeFileCase kBakeFiles[] = {
    {"current", [](auto&) {}, nullptr},
    {"missing", [](auto& f) { std::filesystem::remove(f); }, "has no baked surface"},
    {"keyed_to_other_sources",
     [](auto& f) {
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.seekg(12);  // the key, after the magic and the format
         char byte = char(io.get() ^ 0xff);
         io.seekp(12);
         io.put(byte);
     },
     "was baked from other sources or settings"},
    {"cut_short",
     [](auto& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); },
     "has a damaged baked surface"},
    {"not_a_bake", [](auto& f) { std::ofstream(f, std::ios::trunc) << "nothing baked here"; },
     "has a damaged baked surface"},
};

class NavBakeFileTest : public NavBakeTest, public ::testing::WithParamInterface<BakeFileCase> {};

TEST_P(NavBakeFileTest, LoadTakesOnlyAWholeCurrentBakeAndWalksTheSameWay) {
    const BakeFileCase& c = GetParam();
    NavSurface& built = Open();
    ASSERT_EQ(LinesMentioning("has no baked surface"), 1u);
    const std::vector<Vec3> reference = WayAcross(built);
    ASSERT_GE(reference.size(), 3u) << "the way should bend round the wall";
    const int polygons = built.polygonCount();
    std::string error;
    ASSERT_TRUE(built.Bake(error)) << error;

    c.spoil(BakeFile());
    mark_ = Log::Get().Mark();
    NavSurface& loaded = Open();
    EXPECT_EQ(LinesMentioning("building it"), c.logged ? 1u : 0u);
    if (c.logged) {
        EXPECT_EQ(LinesMentioning(c.logged), 1u);
    }
    EXPECT_EQ(loaded.polygonCount(), polygons);
    EXPECT_EQ(WayAcross(loaded), reference);
}

INSTANTIATE_TEST_SUITE_P(Files, NavBakeFileTest, ::testing::ValuesIn(kBakeFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Any change to what the build takes makes the bake stale, however small.
struct SourceChange {
    const char* name;
    std::function<void(World&, NavSurface&)> change;
    bool stale;
};

const SourceChange kChanges[] = {
    {"wall_moved_a_millimetre",
     [](World& w, NavSurface&) {
         w.FindByPath("/Wall")->SetPosition({0.001f, 1, 0});
     },
     true},
    {"wall_turned",
     [](World& w, NavSurface&) {
         w.FindByPath("/Wall")->SetEulerAngles({0, 10, 0});
     },
     true},
    {"wall_made_walkable",
     [](World& w, NavSurface&) {
         w.FindByPath("/Wall")->GetComponent<NavSurfaceSource>()->walkable = true;
     },
     true},
    {"wider_agents", [](World&, NavSurface& s) { s.agentRadius = 0.6f; }, true},
    // Inactive sources are part of the layout: switching one off changes nothing.
    {"wall_switched_off", [](World& w, NavSurface&) { w.FindByPath("/Wall")->SetActive(false); },
     false},
};

class NavBakeStaleTest : public NavBakeTest, public ::testing::WithParamInterface<SourceChange> {};

TEST_P(NavBakeStaleTest, ChangedSourcesOrSettingsBuildAfresh) {
    const SourceChange& c = GetParam();
    std::string error;
    ASSERT_TRUE(engine().LoadSceneNow("Yard"));
    ASSERT_TRUE(NavSurface::Find(world())->Bake(error)) << error;

    ASSERT_TRUE(engine().LoadSceneNow("Yard"));
    NavSurface& surface = *NavSurface::Find(world());
    c.change(world(), surface);
    mark_ = Log::Get().Mark();
    Frames(1);
    EXPECT_EQ(LinesMentioning("was baked from other sources or settings"), c.stale ? 1u : 0u);
    EXPECT_GT(surface.polygonCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, NavBakeStaleTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace hs::testing
