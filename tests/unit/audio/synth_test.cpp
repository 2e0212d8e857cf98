// The synthesiser: wave shapes, envelopes, lengths, pitch and repeatability.
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace hs::testing {
namespace {

// Synthesises short descriptors at a low rate and judges the samples by measurement, not against
// stored audio: rising zero crossings give the pitch, the largest magnitude gives the volume.
// Parsed turns JSON text into a descriptor, Synthesise turns that into 16-bit samples, and Rises
// and Peak read chosen ranges of them. The wave and envelope functions are checked directly
// against tables of points.
constexpr int kRate = 8000;

// A bad descriptor fails the test without stopping it, so value_or supplies a default one and the
// empty optional is never read.
SoundDescriptor Parsed(const char* text) {
    auto r = ReadSoundDescriptor(nlohmann::json::parse(text));
    EXPECT_TRUE(r.descriptor) << r.error;
    return r.descriptor.value_or(SoundDescriptor{});
}

// Sign changes from negative to positive in samples[begin, end): one a cycle.
int Rises(const std::vector<int16_t>& s, size_t begin, size_t end) {
    int n = 0;
    // Starts one past begin because each step looks back one sample. A range that opens at 0 or
    // above counts no rise there, so 100 whole cycles may count as 99; the callers allow for that.
    for (size_t i = begin + 1; i < end; ++i) n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

int Peak(const std::vector<int16_t>& s, size_t begin, size_t end) {
    int peak = 0;
    for (size_t i = begin; i < end; ++i) peak = std::max(peak, std::abs(int(s[i])));
    return peak;
}

TEST(Synth, WaveShapes) {
    struct Case {
        Wave wave;
        double phase;
        float value;
    } cases[] = {
        {Wave::kSine, 0, 0},        {Wave::kSine, 0.25, 1},    {Wave::kSine, 0.75, -1},
        {Wave::kSquare, 0.1, 1},    {Wave::kSquare, 0.6, -1},  {Wave::kTriangle, 0, -1},
        {Wave::kTriangle, 0.25, 0}, {Wave::kTriangle, 0.5, 1}, {Wave::kTriangle, 0.75, 0},
        {Wave::kSaw, 0, -1},        {Wave::kSaw, 0.5, 0},      {Wave::kSaw, 0.99, 0.98f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WaveAt(c.wave, c.phase), c.value, 1e-5) << int(c.wave) << " at " << c.phase;
}

TEST(Synth, EnvelopeRisesFallsToSustainAndFadesOut) {
    Envelope e{.attack = 0.1, .decay = 0.1, .sustain = 0.5, .release = 0.2};
    struct Case {
        double t, length;
        float level;
    } cases[] = {
        {0, 1, 0},
        {0.05, 1, 0.5f},
        {0.1, 1, 1},
        {0.15, 1, 0.75f},
        {0.5, 1, 0.5f},
        {0.9, 1, 0.25f},
        {1, 1, 0},
        // A note too short for its envelope: every part shrinks by the same factor (here a half).
        {0.05, 0.2, 1},
        {0.1, 0.2, 0.5f},
        {0.15, 0.2, 0.25f},
    };
    // For the 0.2 s note the parts add up to 0.4 s, so they shrink to 0.05, 0.05 and 0.1 s: the
    // peak comes at 0.05, the sustain level at 0.1, and 0.15 is half way through the release.
    for (const Case& c : cases)
        EXPECT_NEAR(EnvelopeAt(e, c.t, c.length), c.level, 1e-5) << c.t << " of " << c.length;
    EXPECT_FLOAT_EQ(EnvelopeAt(Envelope{.attack = 0, .decay = 0, .sustain = 1, .release = 0}, 0, 1),
                    1);
}

TEST(Synth, ToneHasItsLengthPitchAndVolume) {
    auto s = Synthesise(
        Parsed(R"({"frequency": 100, "duration": 1, "volume": 0.5, "attack": 0, "release": 0})"),
        kRate);
    ASSERT_EQ(s.size(), size_t(kRate));
    EXPECT_NEAR(Rises(s, 0, s.size()), 100, 1);
    EXPECT_NEAR(Peak(s, 0, s.size()), 0.5 * 32767, 40);
}

TEST(Synth, GlideEndsAtItsTargetPitch) {
    auto s = Synthesise(
        Parsed(R"({"frequency": 100, "sweepTo": 400, "duration": 2, "attack": 0, "release": 0})"),
        kRate);
    // 1600 of the 16000 samples, or 0.2 s, so the counts expected below are the average pitch
    // times 0.2: about 107 Hz gives 21.5 rises and 374 Hz gives 74.7.
    const size_t tenth = 2 * kRate / 10;
    // An exponential glide from 100 to 400 Hz averages 107 Hz over its first
    // tenth and 374 Hz over its last (a linear one would give 115 and 385).
    EXPECT_NEAR(Rises(s, 0, tenth), 21.5, 1);
    EXPECT_NEAR(Rises(s, s.size() - tenth, s.size()), 74.7, 1);
}

TEST(Synth, NotesFollowTheBeatAndRestsAreSilent) {
    // 120 beats a minute: each beat half a second.
    auto s = Synthesise(
        Parsed(R"({"notes": "A4:1 R:1 A5:1", "tempo": 120, "attack": 0, "release": 0})"), kRate);
    ASSERT_EQ(s.size(), size_t(1.5 * kRate));
    const size_t beat = kRate / 2;
    // A4 is 440 Hz, so half a second holds 220 cycles; A5, an octave higher, holds 440.
    EXPECT_NEAR(Rises(s, 0, beat), 220, 1);
    EXPECT_EQ(Peak(s, beat, 2 * beat), 0);
    EXPECT_NEAR(Rises(s, 2 * beat, 3 * beat), 440, 1);
}

TEST(Synth, VoicesMixAndTheMixIsKeptInRange) {
    auto loud = Synthesise(
        Parsed(R"({"voices": [{"wave": "square", "duration": 0.1, "attack": 0, "release": 0},
                                                 {"wave": "square", "duration": 0.1, "attack": 0, "release": 0}]})"),
        kRate);
    EXPECT_EQ(Peak(loud, 0, loud.size()), 32767);  // 2 clamped to 1, not wrapped round
    auto soft = Synthesise(
        Parsed(
            R"({"volume": 0.25, "voices": [{"wave": "square", "duration": 0.1, "attack": 0, "release": 0},
                                                                {"wave": "square", "duration": 0.1, "attack": 0, "release": 0}]})"),
        kRate);
    // Two equal voices at a quarter volume reach 2 * 0.25 = 0.5. Clamping the sum to 1 before
    // applying the volume would give only 0.25.
    EXPECT_NEAR(Peak(soft, 0, soft.size()), 0.5 * 32767, 1);
}

TEST(Synth, TheSameDescriptorGivesTheSameSamples) {
    const char* text =
        R"({"voices": [{"wave": "noise", "frequency": 4000, "duration": 0.2}, {"notes": "C4 E4"}]})";
    auto a = Synthesise(Parsed(text), kRate);
    auto b = Synthesise(Parsed(text), kRate);
    EXPECT_EQ(a, b);
    // Two silent results would also be equal, so the samples must contain some sound.
    EXPECT_GT(Peak(a, 0, kRate / 10), 0);
}

}  // namespace
}  // namespace hs::testing
