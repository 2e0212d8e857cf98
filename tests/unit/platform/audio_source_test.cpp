// Audio sources: one-shot sounds reach the engine's record at the right volume
// only from a playing source, and the looping clip follows the source's state.
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace hs::testing {

// Drives audio sources through the engine and checks two results: the one-shots recorded by
// engine().audio() and each source's isPlaying(). The clips belong to the fixture and are given
// only a path, by which a recorded play is matched to its clip. They outlive the engine, which the
// base TearDown destroys before the fixture's members go.
class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        click_.path = "sounds/click.sound.json";
        music_.path = "sounds/music.sound.json";
    }
    SoundClip click_;
    SoundClip music_;
};

TEST_F(AudioSourceTest, OneShotsPlayAtTheirVolumeTimesTheSources) {
    auto* source = world().CreateObject("Controller")->AddComponent<AudioSource>();
    source->volume = 0.5f;
    source->PlayOneShot(&click_, 0.6f);
    source->PlayOneShot(&click_);
    auto& plays = engine().audio().plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "sounds/click.sound.json");
    // 0.5 from the source times 0.6 from the call; the second call leaves its volume out and gets
    // the source's 0.5 alone.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
}

TEST_F(AudioSourceTest, AnInactiveOrDisabledSourcePlaysNothing) {
    auto* inactive = world().CreateObject("Off")->AddComponent<AudioSource>();
    inactive->object().SetActive(false);
    auto* disabled = world().CreateObject("Disabled")->AddComponent<AudioSource>();
    disabled->SetEnabled(false);
    // With a clip set, only the disabled state can keep Play() silent.
    disabled->clip = &music_;
    inactive->PlayOneShot(&click_);
    disabled->PlayOneShot(&click_);
    disabled->Play();
    EXPECT_TRUE(engine().audio().plays().empty());
    EXPECT_FALSE(disabled->isPlaying());
    EXPECT_TRUE(Logged("Cannot play a sound on the inactive audio source /Off"));
}

TEST_F(AudioSourceTest, ClipPlaysBetweenPlayAndStopAndOnEachActivation) {
    Object* o = world().CreateObject("Music");
    o->SetActive(false);
    auto* source = o->AddComponent<AudioSource>();
    source->Play();
    EXPECT_FALSE(source->isPlaying());  // no clip to play
    source->clip = &music_;
    source->loop = true;
    source->playOnAwake = true;
    // No Play() here: playOnAwake starts the clip when the object becomes active.
    o->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    o->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Deactivation ended the playback; this activation starts it again without a new Play().
    o->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace hs::testing
