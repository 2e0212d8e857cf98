// The SDL2_mixer backend on SDL's dummy audio driver: channels taken and
// let go, and each channel's volume following its group's gain.
#include "platform/audio/mixer_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace hs::testing {
namespace {

// Each test opens a fresh MixerOutput, starts clips in it by voice id or as one-shots, then reads
// the outcome back two ways: through the output's own queries and straight from SDL with
// Mix_Volume and Mix_Playing. A voice id is the caller's handle and a channel is SDL's, with
// ChannelOf mapping one to the other and giving -1 when the voice holds none. Both clips last a
// second, so they are still sounding when the checks read the channels. A failed Open skips the
// test, which keeps its body from using a null out_.
class MixerOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        out_ = MixerOutput::Open(error);
        if (!out_) GTEST_SKIP() << "no audio device: " << error;
        clip_.samples.assign(SoundClip::kSampleRate, 1000);  // a second
        music_.samples.assign(SoundClip::kSampleRate, 1000);
        music_.music = true;
    }
    std::unique_ptr<MixerOutput> out_;
    SoundClip clip_, music_;
};

// The product is scaled to SDL's range and rounded: the music at 0.8 * 0.25 * 128 = 25.6 reads 26,
// and at full gain 0.8 * 128 = 102.4 reads 102.
TEST_F(MixerOutputTest, ChannelVolumeIsThePlaysVolumeTimesItsGroupsGain) {
    out_->SetGains(0.5f, 0.25f);
    out_->Start(1, clip_, 1, false);
    out_->Start(2, music_, 0.8f, true);
    int sound = out_->ChannelOf(1), music = out_->ChannelOf(2);
    ASSERT_GE(sound, 0);
    ASSERT_GE(music, 0);
    EXPECT_NE(sound, music);
    EXPECT_EQ(Mix_Volume(sound, -1), 64);  // of MIX_MAX_VOLUME, 128
    EXPECT_EQ(Mix_Volume(music, -1), 26);
    out_->SetGains(0, 0);  // muted: both silent, both still playing
    EXPECT_EQ(Mix_Volume(sound, -1), 0);
    EXPECT_EQ(Mix_Volume(music, -1), 0);
    EXPECT_EQ(Mix_Playing(-1), 2);
    out_->SetGains(1, 1);
    EXPECT_EQ(Mix_Volume(music, -1), 102);
}

TEST_F(MixerOutputTest, StopLetsGoOfTheVoicesChannelOnly) {
    out_->Start(7, music_, 1, true);
    out_->PlayOnce(clip_, 1, 0);
    ASSERT_EQ(Mix_Playing(-1), 2);
    out_->Stop(7);
    EXPECT_EQ(out_->ChannelOf(7), -1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    out_->Stop(7);   // already stopped
    out_->Stop(99);  // never started
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerOutputTest, ItsRecordSaysWhatEachChannelPlaysAtWhichPitchAndPan) {
    clip_.path = "effect";
    music_.path = "theme";
    out_->Start(3, music_, 0.5f, true);
    out_->PlayOnce(clip_, 1, -0.5f);
    out_->SetVoice(3, 0.25f, 0.75f, 1.5f);
    out_->SetVoice(42, 1, 0, 2);  // no such voice: nothing changes
    auto playing = out_->Playing();
    ASSERT_EQ(playing.size(), 2u);
    // Sorted by voice id, highest first, so that the checks below do not depend on the order
    // Playing() reports channels in.
    std::sort(playing.begin(), playing.end(), [](auto& a, auto& b) { return a.voice > b.voice; });
    EXPECT_EQ(playing[0].clip, "theme");
    EXPECT_FLOAT_EQ(playing[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(playing[0].pan, 0.75f);
    EXPECT_FLOAT_EQ(playing[0].pitch, 1.5f);
    EXPECT_TRUE(playing[0].music && playing[0].loop);
    EXPECT_EQ(playing[1].clip, "effect");
    EXPECT_FLOAT_EQ(playing[1].pan, -0.5f);
    EXPECT_FALSE(playing[1].loop);
    EXPECT_EQ(out_->started(), (std::vector<std::string>{"theme", "effect"}));
}

TEST_F(MixerOutputTest, ASceneChangeFreesTheChunksOfStoppedClipsAndKeepsTheMusicPlaying) {
    out_->Start(1, clip_, 1, false);
    out_->Start(2, music_, 1, true);  // the menu's music plays on into the next scene
    out_->Stop(1);
    // Voice 1 has stopped, so its clip's chunk can go, while the chunk under the still sounding
    // voice 2 must survive the release.
    out_->StartScene();
    EXPECT_EQ(out_->ReleaseUnused(), 1u);
    EXPECT_EQ(out_->chunks(), 1u);
    EXPECT_GE(out_->ChannelOf(2), 0);
    out_->Start(3, clip_, 1, false);  // its chunk made again
    EXPECT_GE(out_->ChannelOf(3), 0);
    EXPECT_EQ(out_->chunks(), 2u);
}

TEST_F(MixerOutputTest, EveryChannelBusyDropsTheSound) {
    for (int i = 0; i < MixerOutput::kChannels; ++i) out_->PlayOnce(clip_, 1, 0);
    // Looping music gets no priority: with the channels full it takes none, and no one-shot is cut
    // off for it.
    out_->Start(1, music_, 1, true);
    EXPECT_EQ(out_->ChannelOf(1), -1);
    EXPECT_EQ(Mix_Playing(-1), MixerOutput::kChannels);
}

}  // namespace
}  // namespace hs::testing
