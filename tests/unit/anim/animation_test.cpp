// The clip player: playing, cross-fading, clip ends and per-clip speed.
#include <gtest/gtest.h>

#include "../platform/engine_fixture.h"
#include "platform/anim/animation.h"
#include "platform/core/world.h"

namespace hs::testing {

// Runs one Animation component through whole engine frames and checks which clips play, at what
// weight and at what speed. SetUp parses a small set of clips from inline text, two that loop and
// one that does not, and keeps it in clips_; the component gets only a bare pointer to it. Each
// test then gives orders through player_ and lets time pass with Frames or Seconds.
class AnimationFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string error;
        clips_ = AnimationSet::Parse(R"({"clips": [
            {"name": "idle", "length": 2, "loop": true},
            {"name": "run", "length": 0.5, "loop": true},
            {"name": "die", "length": 1}]})",
                                     error);
        ASSERT_TRUE(clips_) << error;
        player_ = world().CreateObject("Dog")->AddComponent<Animation>();
        player_->clips = clips_.get();
    }
    // Rounds to the nearest frame at 60 a second, because int() alone would drop a frame when the
    // product lands just below a whole number; 0.55 s gives 33 frames.
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

    std::unique_ptr<AnimationSet> clips_;
    Animation* player_ = nullptr;
};

TEST_F(AnimationFixture, PlayStopsTheOthers) {
    player_->Play("idle");
    player_->Play("run");
    EXPECT_FALSE(player_->isPlaying("idle"));
    EXPECT_TRUE(player_->isPlaying("run"));
    EXPECT_EQ(player_->current(), "run");
}

TEST_F(AnimationFixture, CrossFadeRunsBothUntilTheFadeEnds) {
    player_->Play("idle");
    player_->CrossFade("run", 0.5f);
    // Half of the 0.5 s fade, 15 frames of 30, so the weight stands near 0.5.
    Seconds(0.25);
    EXPECT_TRUE(player_->isPlaying("idle"));
    EXPECT_TRUE(player_->isPlaying("run"));
    EXPECT_NEAR(player_->GetWeight("run"), 0.5f, 0.05f);
    EXPECT_EQ(player_->current(), "run");
    Seconds(0.3);
    EXPECT_FALSE(player_->isPlaying("idle"));
    EXPECT_FLOAT_EQ(player_->GetWeight("run"), 1);
}

TEST_F(AnimationFixture, CrossFadeEveryFrameToThePlayingClipKeepsIt) {
    player_->CrossFade("run");
    for (int i = 0; i < 60; ++i) {
        // If a repeated request restarted the fade, the weight could not have reached 1 at the
        // end.
        player_->CrossFade("run");
        Frames(1);
    }
    EXPECT_TRUE(player_->isPlaying("run"));
    EXPECT_FLOAT_EQ(player_->GetWeight("run"), 1);
}

TEST_F(AnimationFixture, ClipThatDoesNotLoopStopsAtItsEnd) {
    player_->Play("die");
    Seconds(0.9);
    EXPECT_TRUE(player_->isPlaying("die"));
    Seconds(0.2);
    EXPECT_FALSE(player_->isPlaying());
    EXPECT_EQ(player_->current(), "");
}

TEST_F(AnimationFixture, PerClipSpeed) {
    player_->SetSpeed("die", 2);
    player_->Play("die");
    // At speed 2 the 1 s clip lasts 0.5 s, or 30 frames, and 33 are run; at normal speed it would
    // still be playing.
    Seconds(0.55);
    EXPECT_FALSE(player_->isPlaying("die"));
    EXPECT_FLOAT_EQ(player_->GetSpeed("die"), 2);
    EXPECT_FLOAT_EQ(player_->GetSpeed("idle"), 1);
}

TEST_F(AnimationFixture, PlaysItsClipWhenEnabledAndLogsUnknownClips) {
    player_->SetEnabled(false);
    player_->clip = "idle";
    // Enabling is what starts the clip here, as Play is not called.
    player_->SetEnabled(true);
    EXPECT_TRUE(player_->isPlaying("idle"));
    player_->CrossFade("fly");
    EXPECT_TRUE(LoggedContaining("Animation on /Dog: no clip \"fly\""));
    EXPECT_EQ(player_->current(), "idle");
}

}  // namespace hs::testing
