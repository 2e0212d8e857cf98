// The mini-map gathers the scene's markers at its start, inactive ones too,
// after the ones authored in its own list.
#include "platform/packages/minimap.h"
#include "engine_fixture.h"
#include "platform/core/world.h"

namespace hs {
namespace {

using MiniMapTest = testing::EngineFixture;

TEST_F(MiniMapTest, GathersTheSceneMarkersOnce) {
    WriteAsset("scenes/Map.json", R"({"objects": [
      {"name": "Listed"},
      {"name": "Map", "components": [{"class": "MiniMap", "fields": {"markers": [{"ref": "/Listed"}]}}]},
      {"name": "Zone", "active": false, "children": [{"name": "Goal", "components": [{"class": "MapMarker"}]}]},
      {"name": "Shop", "components": [{"class": "MapMarker"}]}]})");
    ASSERT_TRUE(engine().LoadSceneNow("Map"));
    Frames(3);
    auto* map = world().FindByPath("/Map")->GetComponent<MiniMap>();
    ASSERT_EQ(map->markers.size(), 3u);
    EXPECT_EQ(map->markers[0].get(), world().FindByPath("/Listed"));
    EXPECT_EQ(map->markers[1].get(), world().FindByPath("/Zone/Goal"));
    EXPECT_EQ(map->markers[2].get(), world().FindByPath("/Shop"));
}

}  // namespace
}  // namespace hs
