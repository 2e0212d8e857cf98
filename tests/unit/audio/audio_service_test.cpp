// What reaches the output: one-shots, source clips from Play to Stop, the
// volume groups and the mute; and clips made from their files at load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../platform/engine_fixture.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"

namespace hs::testing {
namespace {

// Writes down every call, as text.
class FakeOutput : public AudioOutput {
public:
    // Holds the list by reference, so the test can go on reading it after the output has been
    // handed to the audio service. The list must outlive the calls made to this object.
    explicit FakeOutput(std::vector<std::string>& calls) : calls_(calls) {}
    // The pan is written only when it is not 0, so a centred sound reads "once click 0.25".
    void PlayOnce(const SoundClip& clip, float volume, float pan) override {
        calls_.push_back(fmt::format("once {} {}{}", clip.path, volume,
                                     pan != 0 ? fmt::format(" pan {}", pan) : ""));
    }
    void Start(VoiceId voice, const SoundClip& clip, float volume, bool loop) override {
        calls_.push_back(
            fmt::format("start {} {} {}{}", voice, clip.path, volume, loop ? " loop" : ""));
    }
    void SetVoice(VoiceId voice, float volume, float pan, float pitch) override {
        calls_.push_back(fmt::format("set {} {} pan {} pitch {}", voice, volume, pan, pitch));
    }
    void Stop(VoiceId voice) override { calls_.push_back(fmt::format("stop {}", voice)); }
    // The order is sound first, then music, which matters when reading the expected gains.
    void SetGains(float sound, float music) override {
        calls_.push_back(fmt::format("gains {} {}", sound, music));
    }

private:
    std::vector<std::string>& calls_;
};

class AudioServiceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine().audio().SetOutput(std::make_unique<FakeOutput>(calls_));
        // Drops anything recorded while the output was being put in place, so each test starts
        // from an empty list.
        calls_.clear();
        click_.path = "click";
        // The length of a clip follows from its number of samples; half the sample rate gives 0.5
        // s.
        click_.samples.resize(SoundClip::kSampleRate / 2);  // half a second
        music_.path = "music";
        music_.music = true;
    }
    // The source keeps the address of the clip, so the clip must live as long as it is used.
    // Nothing plays until the test calls Play.
    AudioSource* Source(const SoundClip& clip, bool loop) {
        auto* s = world().CreateObject("Speaker")->AddComponent<AudioSource>();
        s->clip = &clip;
        s->loop = loop;
        s->volume = 0.5f;
        return s;
    }
    std::vector<std::string> calls_;
    SoundClip click_, music_;
};

TEST_F(AudioServiceTest, VolumesAndMuteSetTheGroupGains) {
    Audio& audio = engine().audio();
    audio.SetVolumes({.master = 0.5f, .music = 0.5f, .sound = 1});
    audio.SetMuted(true);
    audio.PlayOnce(&click_, 1);  // counted, not heard
    audio.SetMuted(false);
    audio.PlayOnce(&click_, 0.25f);
    // The one-shot keeps its own 0.25, as the group gain is sent separately. The muted shot is
    // missing here but is included in the two plays counted below.
    EXPECT_EQ(calls_, (std::vector<std::string>{"gains 0.5 0.25", "gains 0 0", "gains 0.5 0.25",
                                                "once click 0.25"}));
    EXPECT_EQ(audio.plays().size(), 2u);
}

// Playing again stops voice 1 and starts a new voice 2. The second Stop and switching off the
// object find nothing playing and must send nothing.
TEST_F(AudioServiceTest, SourceClipPlaysFromPlayToStopAndRestartsOnPlay) {
    AudioSource* s = Source(music_, true);
    s->Play();
    s->Play();  // again: the clip starts over
    s->Stop();
    s->Stop();  // nothing left to stop
    s->object().SetActive(false);
    EXPECT_EQ(calls_, (std::vector<std::string>{"start 1 music 0.5 loop", "stop 1",
                                                "start 2 music 0.5 loop", "stop 2"}));
}

// The clip lasts 0.5 s, which is 30 frames. After 20 frames it still plays, and after 32 it has
// ended although scaled time never moved.
TEST_F(AudioServiceTest, ClipThatDoesNotLoopEndsAfterItsLengthInRealTime) {
    AudioSource* s = Source(click_, false);
    s->Play();
    engine().time().SetTimeScale(0);  // a paused game does not hold the sound
    Frames(20);                       // a third of a second
    EXPECT_TRUE(s->isPlaying());
    Frames(12);
    EXPECT_FALSE(s->isPlaying());
    AudioSource* looping = Source(click_, true);
    looping->Play();
    // 60 frames are twice the clip's length, so only looping can keep it playing.
    Frames(60);
    EXPECT_TRUE(looping->isPlaying());
}

// The music player's later copies remove themselves as they are created: the
// track they would start must not play over the one already playing.
TEST_F(AudioServiceTest, SourceOnAnObjectBeingDestroyedStartsNothing) {
    Object* o = world().CreateObject("Copy");
    // Switched off before the source is added, so that playOnAwake cannot act before the object is
    // marked for destruction. Switching it on afterwards is what would start the track.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = &music_;
    s->playOnAwake = true;
    world().Destroy(o);
    o->SetActive(true);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(calls_.empty());
}

// An unknown key is only logged and the clip is still made, while a bad value or broken JSON gives
// a null clip and a reason.
TEST_F(AudioServiceTest, ClipsAreMadeFromTheirFilesAtLoad) {
    WriteAsset("sounds/tone.sound.json",
               R"({"frequency": 440, "duration": 0.5, "music": true, "colour": "blue"})");
    WriteAsset("sounds/bad.sound.json", R"({"wave": "bell"})");
    WriteAsset("sounds/cut.sound.json", "{\"wave\":\n");
    std::string error;
    const SoundClip* tone = AssetCache::Get().Load<SoundClip>("sounds/tone.sound.json", error);
    ASSERT_NE(tone, nullptr) << error;
    EXPECT_EQ(tone->samples.size(), size_t(SoundClip::kSampleRate / 2));
    EXPECT_DOUBLE_EQ(tone->seconds(), 0.5);
    EXPECT_TRUE(tone->music);
    EXPECT_TRUE(LoggedContaining("tone.sound.json: unknown key \"colour\" ignored"));
    EXPECT_EQ(AssetCache::Get().Load<SoundClip>("sounds/bad.sound.json", error), nullptr);
    EXPECT_TRUE(error.ends_with(
        "bad.sound.json: wave: expected sine, square, triangle, saw or noise, got \"bell\""))
        << error;
    EXPECT_EQ(AssetCache::Get().Load<SoundClip>("sounds/cut.sound.json", error), nullptr);
    EXPECT_NE(error.find("cut.sound.json: line 2, column 1"), std::string::npos) << error;
}

// The calls use 2 as the distance of full volume and 40 as the end of hearing: 1.5 away gives a
// gain of 1, and 45 away gives 0. In between, the rows give ranges and not exact values, so the
// shape of the fall is left open.
TEST(PlaceTest, VolumeFallsWithDistanceAndPanFollowsTheSide) {
    // The second vector points to the listener's right, so a positive x gives a positive pan.
    const Listener listener{{0, 0, 0}, {1, 0, 0}};
    struct Case {
        const char* what;
        Vec3 at;
        float gainLow, gainHigh;
        float panLow, panHigh;
    };
    const Case cases[] = {
        {"on top", {0, 0, 0}, 1, 1, 0, 0},
        {"near, ahead", {0, 0, 1.5f}, 1, 1, 0, 0},
        {"right, mid way", {10, 0, 0}, 0.2f, 0.8f, 0.5f, 1},
        {"left, mid way", {-10, 0, 0}, 0.2f, 0.8f, -1, -0.5f},
        {"ahead and a little right", {1, 0, 10}, 0.2f, 0.8f, 0.01f, 0.2f},
        {"beyond hearing", {0, 0, 45}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Placement p = Place(listener, c.at, 2, 40);
        EXPECT_GE(p.gain, c.gainLow);
        EXPECT_LE(p.gain, c.gainHigh);
        EXPECT_GE(p.pan, c.panLow);
        EXPECT_LE(p.pan, c.panHigh);
    }
}

TEST_F(AudioServiceTest, ASpatialSourceIsHeardFromWhereItIsOnlyWithAListener) {
    AudioSource* s = Source(click_, false);
    s->spatial = true;
    s->volume = 1;
    s->object().SetPosition({10, 0, 0});
    s->PlayOneShot(&click_);  // no listener: in the middle, at its own volume
    // Puts the listener 10 units to the left of the source, so the second shot must be quieter and
    // come from the right. The first shot, already recorded, keeps its volume of 1 and pan of 0.
    engine().audio().SetListener({{0, 0, 0}, {1, 0, 0}});
    s->PlayOneShot(&click_);
    ASSERT_EQ(engine().audio().plays().size(), 2u);
    EXPECT_EQ(engine().audio().plays()[0].volume, 1);
    EXPECT_EQ(engine().audio().plays()[0].pan, 0);
    EXPECT_LT(engine().audio().plays()[1].volume, 1);
    EXPECT_GT(engine().audio().plays()[1].pan, 0.5f);
}

TEST_F(AudioServiceTest, CrossFadeBringsTheNewClipInAsTheOldGoesOut) {
    AudioSource* s = Source(music_, true);
    s->volume = 1;
    s->Play();
    SoundClip next;
    next.path = "next";
    next.music = true;
    // The new clip starts on voice 2 at volume 0 while voice 1 is still at full volume, so there
    // is no gap between them.
    s->CrossFade(&next, 1, true);
    EXPECT_EQ(calls_.end()[-2], "start 2 next 0 loop");
    EXPECT_EQ(calls_.back(),
              "set 1 1 pan 0 pitch 1");  // the old voice at full volume, about to fall
    calls_.clear();
    Frames(30);  // half way: both heard
    // In each frame of the fade the old voice is set last, so the last call shows its volume,
    // which must by now be below 1.
    const std::string half = calls_.back();
    // Together 70 frames, past the 60 that a fade of 1 s takes.
    Frames(40);  // done: the old voice let go, the new one at full volume
    EXPECT_NE(std::find(calls_.begin(), calls_.end(), "stop 1"), calls_.end());
    EXPECT_NE(std::find(calls_.begin(), calls_.end(), "set 2 1 pan 0 pitch 1"), calls_.end());
    EXPECT_TRUE(half.starts_with("set 1 0.")) << half;
    EXPECT_EQ(s->clip, &next);

    calls_.clear();
    // A fade to the clip already playing must not restart it, and frames in which nothing changes
    // send no calls. The new pitch below then causes exactly one.
    s->CrossFade(&next, 1, true);  // already playing: nothing changes
    Frames(5);
    EXPECT_TRUE(calls_.empty());
    s->pitch = 1.5f;
    Frames(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"set 2 1 pan 0 pitch 1.5"}));
}

TEST_F(AudioServiceTest, OggClipsAreDecodedAndFollowTheMusicUnderMusic) {
    // Opened as binary so that no byte of the sound is changed as a line end on platforms that do
    // so.
    std::ifstream in(std::filesystem::path(HEARTHSIDE_ASSETS_DIR) / "music" / "success.ogg",
                     std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fails here if the source file could not be read, and not later with a misleading decoding
    // error.
    ASSERT_FALSE(bytes.empty());
    // The same bytes are written under both folders, so the differing music flags below can only
    // come from the path.
    WriteAsset("music/jingle.ogg", bytes);
    WriteAsset("sounds/jingle.ogg", bytes);
    WriteAsset("music/broken.ogg", "not a sound");
    std::string error;
    const SoundClip* music = AssetCache::Get().Load<SoundClip>("music/jingle.ogg", error);
    ASSERT_NE(music, nullptr) << error;
    EXPECT_TRUE(music->music);
    EXPECT_NEAR(music->seconds(), 3.9, 0.1);
    const SoundClip* effect = AssetCache::Get().Load<SoundClip>("sounds/jingle.ogg", error);
    ASSERT_NE(effect, nullptr) << error;
    EXPECT_FALSE(effect->music);
    EXPECT_EQ(AssetCache::Get().Load<SoundClip>("music/broken.ogg", error), nullptr);
    EXPECT_NE(error.find("broken.ogg: not an Ogg Vorbis file"), std::string::npos) << error;
}

}  // namespace
}  // namespace hs::testing
