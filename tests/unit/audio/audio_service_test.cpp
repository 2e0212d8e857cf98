// What reaches the output: one-shots, source clips from Play to Stop, the
// volume groups and the mute; and clips made from their files at load.
#include <gtest/gtest.h>

#include "../platform/engine_fixture.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"

namespace hs::testing {
namespace {

// Writes down every call, as text.
class FakeOutput : public AudioOutput {
  public:
    explicit FakeOutput(std::vector<std::string>& calls) : calls_(calls) {}
    void PlayOnce(const SoundClip& clip, float volume) override {
        calls_.push_back(fmt::format("once {} {}", clip.path, volume));
    }
    void Start(VoiceId voice, const SoundClip& clip, float volume, bool loop) override {
        calls_.push_back(
            fmt::format("start {} {} {}{}", voice, clip.path, volume, loop ? " loop" : ""));
    }
    void Stop(VoiceId voice) override { calls_.push_back(fmt::format("stop {}", voice)); }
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
        calls_.clear();
        click_.path = "click";
        click_.samples.resize(SoundClip::kSampleRate / 2);  // half a second
        music_.path = "music";
        music_.music = true;
    }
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
    EXPECT_EQ(calls_, (std::vector<std::string>{"gains 0.5 0.25", "gains 0 0", "gains 0.5 0.25",
                                                "once click 0.25"}));
    EXPECT_EQ(audio.plays().size(), 2u);
}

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
    Frames(60);
    EXPECT_TRUE(looping->isPlaying());
}

// The music player's later copies remove themselves as they are created: the
// track they would start must not play over the one already playing.
TEST_F(AudioServiceTest, SourceOnAnObjectBeingDestroyedStartsNothing) {
    Object* o = world().CreateObject("Copy");
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = &music_;
    s->playOnAwake = true;
    world().Destroy(o);
    o->SetActive(true);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(calls_.empty());
}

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

}  // namespace
}  // namespace hs::testing
