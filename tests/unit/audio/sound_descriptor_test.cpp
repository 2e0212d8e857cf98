// Reading sound descriptors: what a file may say, and what refuses it.
#include "platform/audio/sound_descriptor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace hs::testing {
namespace {

// Feeds JSON text through ReadSoundDescriptor and checks the three things it can hand back: a
// descriptor, an error that refuses the file, or warnings beside a descriptor that is still good.
// Read does the parsing first, with comments allowed; text that is not JSON throws there, so the
// cases exercise only the reader's own checks. A descriptor holds voices, each with either one
// frequency or a string of notes, and its length comes from them. NoteFrequency, which turns a
// single note name into hertz, is also tested directly.
DescriptorResult Read(const char* text) {
    return ReadSoundDescriptor(
        nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true));
}

TEST(SoundDescriptor, OneVoiceTakesEveryValue) {
    auto r = Read(R"(// a comment
        {"wave": "saw", "frequency": 196, "sweepTo": 110, "duration": 0.3, "volume": 0.35,
         "attack": 0.01, "decay": 0.02, "sustain": 0.5, "release": 0.08, "music": true})");
    ASSERT_TRUE(r.descriptor) << r.error;
    EXPECT_TRUE(r.warnings.empty());
    const SoundDescriptor& d = *r.descriptor;
    EXPECT_TRUE(d.music);
    ASSERT_EQ(d.voices.size(), 1u);
    const Voice& v = d.voices[0];
    EXPECT_EQ(v.wave, Wave::kSaw);
    EXPECT_DOUBLE_EQ(v.frequency, 196);
    EXPECT_EQ(v.sweepTo, 110);
    EXPECT_DOUBLE_EQ(v.volume, 0.35);
    EXPECT_DOUBLE_EQ(v.envelope.sustain, 0.5);
    EXPECT_DOUBLE_EQ(d.Seconds(), 0.3);
}

TEST(SoundDescriptor, NotesTakeTheirBeatsAtTheTempo) {
    // The notes are split on runs of spaces, so the double space adds no empty note. Their beats
    // are 1 + 0.5 + 1 + 2.5 = 5, and 5 * 60 / 120 gives 2.5 seconds against the other voice's 1.
    auto r = Read(R"({"tempo": 120, "voices": [
        {"wave": "triangle", "notes": "A4:1 R:0.5  C#5 Bb3:2.5"},
        {"frequency": 100, "duration": 1}]})");
    ASSERT_TRUE(r.descriptor) << r.error;
    const Voice& tune = r.descriptor->voices[0];
    ASSERT_EQ(tune.notes.size(), 4u);
    EXPECT_DOUBLE_EQ(tune.notes[0].frequency, 440);
    EXPECT_EQ(tune.notes[1].frequency, 0);     // a rest
    EXPECT_DOUBLE_EQ(tune.notes[2].beats, 1);  // no length: one beat
    // 5 beats at 120 a minute; the longer voice decides the clip's length.
    EXPECT_DOUBLE_EQ(tune.Seconds(), 2.5);
    EXPECT_DOUBLE_EQ(r.descriptor->Seconds(), 2.5);
}

// Pitches are equal-tempered from A4 = 440: C4 lies nine semitones lower, 440 * 2^(-9/12) =
// 261.6256. The octave belongs to the letter before the accidental is applied, so Cb4 is one
// semitone below C4 and equals B3. A name needs a capital letter and a single octave digit.
TEST(SoundDescriptor, NoteNames) {
    struct Case {
        const char* name;
        double hertz;  // 0: not a note
    } cases[] = {{"A4", 440},       {"A5", 880},      {"C4", 261.6256},  {"C#4", 277.1826},
                 {"Db4", 277.1826}, {"B3", 246.9417}, {"Cb4", 246.9417}, {"A0", 27.5},
                 {"H4", 0},         {"A", 0},         {"A44", 0},        {"a4", 0},
                 {"A#", 0}};
    for (const Case& c : cases) {
        auto f = NoteFrequency(c.name);
        if (c.hertz == 0)
            EXPECT_FALSE(f) << c.name;
        else
            EXPECT_NEAR(f.value_or(0), c.hertz, 1e-3) << c.name;
    }
}

// Messages count notes from 1 but voices from 0. The tempo case uses notes of 64 beats, the
// longest allowed, so only the total refuses it: 128 beats * 60 / 10 = 768 seconds.
TEST(SoundDescriptor, BadValuesRefuseTheFile) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"([1, 2])", "expected an object such as {\"wave\": \"sine\", \"frequency\": 440}"},
        {R"({"wave": "bell"})",
         "wave: expected sine, square, triangle, saw or noise, got \"bell\""},
        {R"({"frequency": -5})", "frequency: expected a number from 1 to 22050, got -5"},
        {R"({"volume": "loud"})", "volume: expected a number from 0 to 1, got \"loud\""},
        {R"({"music": 1})", "music: expected true or false, got 1"},
        {R"({"duration": 90})", "duration: expected a number from 0.001 to 60, got 90"},
        {R"({"notes": "C4:1 X9:1"})",
         "notes: note 2 \"X9:1\" is not a note (A to G, then # or b, then an octave: \"C#4\"; R "
         "for a rest)"},
        {R"({"notes": "C4:0"})",
         "notes: note 1 \"C4:0\" has no length in beats above 0 and up to 64 after its colon"},
        {R"({"notes": "C4:1x"})",
         "notes: note 1 \"C4:1x\" has no length in beats above 0 and up to 64 after its colon"},
        {R"({"notes": "  "})", "notes: no notes"},
        {R"({"tempo": 10, "notes": "C4:64 C4:64"})",
         "the sound lasts 768.0 s; a clip is at most 60 s"},
        {R"({"voices": []})", "voices: expected a list of voices, got []"},
        {R"({"voices": [{"wave": "sine"}, 3]})", "voices[1]: expected an object, got 3"},
        {R"({"voices": [{"attack": -1}]})",
         "voices[0].attack: expected a number from 0 to 60, got -1"},
    };
    for (const Case& c : cases) {
        auto r = Read(c.text);
        // A refused file yields no descriptor at all, even when an earlier voice or note in it was
        // good.
        EXPECT_FALSE(r.descriptor) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
    }
}

// Unknown keys do not refuse a file: a descriptor of another tool's making
// still plays, and the log names what was left out.
TEST(SoundDescriptor, UnknownKeysAreNamedAndIgnored) {
    auto r = Read(R"({"tone": 880, "voices": [{"wave": "sine", "pitch": 3}], "music": true})");
    ASSERT_TRUE(r.descriptor) << r.error;
    EXPECT_EQ(r.warnings, (std::vector<std::string>{"unknown key \"tone\" ignored",
                                                    "unknown key \"voices[0].pitch\" ignored"}));
    // With both unknown keys left out the voice names no frequency, so it gets the default of 440
    // and not the 880 given as "tone".
    EXPECT_DOUBLE_EQ(r.descriptor->voices[0].frequency, 440);
}

}  // namespace
}  // namespace hs::testing
