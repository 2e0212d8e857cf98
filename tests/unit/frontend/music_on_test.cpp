// The music player: the first one lives on through later scenes, still
// playing, and the copies those scenes bring remove themselves.
#include "frontend/music_on.h"

#include <gtest/gtest.h>

#include "../platform/engine_fixture.h"
#include "platform/audio/audio_source.h"

namespace hs::testing {

// Writes a sound and three small scenes, two with a music player and one without, then moves
// through them to see that one MusicOn object outlives every change. SetUp runs the base fixture's
// set-up before it writes any asset.
class MusicTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteAsset("sounds/music.sound.json",
                   R"({"wave": "triangle", "frequency": 220, "duration": 4})");
        const std::string music = R"({"name": "Music", "components": [{"class": "MusicOn"},
            {"class": "AudioSource", "fields": {"clip": {"asset": "sounds/music.sound.json"}, "loop": true, "playOnAwake": true}}]})";
        WriteAsset("scenes/First.json", R"({"objects": [)" + music + "]}");
        WriteAsset("scenes/Menu.json", R"({"objects": [{"name": "Menu"}, )" + music + "]}");
        WriteAsset("scenes/Level.json", R"({"objects": [{"name": "Level"}]})");
    }
    size_t MusicPlayers() { return world().FindAll(MusicOn::StaticClass(), true).size(); }
};

TEST_F(MusicTest, FirstPlayerLivesOnAndLaterCopiesGo) {
    ASSERT_TRUE(engine().LoadSceneNow("First"));
    Frames(1);
    MusicOn* first = MusicOn::Instance();
    ASSERT_NE(first, nullptr);
    // Level brings no player, so the one counted there must have been carried over; the second
    // Menu then brings a fresh copy to the survivor.
    for (const char* scene : {"Menu", "Level", "Menu"}) {
        engine().LoadScene(scene);
        Frames(2);
        ASSERT_EQ(engine().sceneName(), scene);
        EXPECT_EQ(MusicPlayers(), 1u) << scene;
        // Comparing pointers shows that the survivor is the first player, since a new copy that
        // replaced it would also give a count of one.
        EXPECT_EQ(MusicOn::Instance(), first) << scene;
        EXPECT_TRUE(first->GetComponent<AudioSource>()->isPlaying()) << scene;
    }
}

}  // namespace hs::testing
