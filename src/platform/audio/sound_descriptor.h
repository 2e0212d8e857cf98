#pragma once
// What a sound clip file (assets/sounds/*.sound.json) describes: one voice,
// or several mixed together, each a tone or a sequence of notes with an
// envelope (docs/sound.md). Reading a file checks every value; the samples
// are made from the result by Synthesise (synth.h).
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hs {

enum class Wave { kSine, kSquare, kTriangle, kSaw, kNoise };

// Attack, decay and release in seconds; sustain a level from 0 to 1. Each
// note rises over the attack, falls to the sustain level over the decay and
// fades out over its last `release` seconds.
struct Envelope {
    double attack = 0.005, decay = 0, sustain = 1, release = 0.02;
};

struct Note {
    double frequency = 0;  // 0: a rest
    double beats = 1;
};

struct Voice {
    Wave wave = Wave::kSine;
    double frequency = 440;         // a tone's pitch
    std::optional<double> sweepTo;  // the pitch at the end of each note, for a glide
    double duration = 0.2;          // a tone's length in seconds
    double volume = 1;
    Envelope envelope;
    std::vector<Note> notes;  // when not empty, the voice plays these instead of one tone
    double tempo = 120;       // beats a minute, for notes

    double Seconds() const;
};

struct SoundDescriptor {
    std::vector<Voice> voices;
    double volume = 1;   // of the whole mix
    bool music = false;  // follows the music volume rather than the sound volume

    double Seconds() const;  // the longest voice
};

struct DescriptorResult {
    std::optional<SoundDescriptor> descriptor;  // empty when refused
    std::string error;                          // why it was refused
    std::vector<std::string> warnings;          // keys that were ignored
};

// Checks a descriptor read from its file (platform/core/json_file.h). A value
// of the wrong type or out of range refuses it; unknown keys are ignored with
// a warning each.
DescriptorResult ReadSoundDescriptor(const nlohmann::json& document);

// A note name ("A4", "C#5", "Bb3") as a frequency in hertz, A4 being 440.
std::optional<double> NoteFrequency(std::string_view name);

}  // namespace hs
