/*
 * Turns a sound's JSON document into a checked SoundDescriptor. Parse takes either a single voice
 * written at the top level or a mix with a "voices" list, and reads both through ParseVoice, so
 * the two forms share their ranges and defaults. Members wraps one JSON object and gives errors
 * and warnings the full name of a key. A bad value throws Refused, which ReadSoundDescriptor turns
 * into an error text, while an unknown key just adds a warning.
 */
#include "platform/audio/sound_descriptor.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace hs {

namespace {

using Json = nlohmann::json;

constexpr double kMaxSeconds = 60;  // a clip is made in memory at load: keep it bounded
// Half of SoundClip::kSampleRate, the highest frequency that samples at that rate can carry.
constexpr double kMaxFrequency = 22050;

// Its own type, so that ReadSoundDescriptor catches refusals of the document and lets other
// exceptions pass.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const std::set<std::string, std::less<>> kVoiceKeys{"wave",    "frequency", "sweepTo", "duration",
                                                    "volume",  "attack",    "decay",   "sustain",
                                                    "release", "notes",     "tempo"};
// Once "voices" is present, a voice's own key at the top level, such as "wave", is unknown and
// draws a warning.
const std::set<std::string, std::less<>> kMixKeys{"voices", "volume", "music", "tempo"};
// A file of one voice: the voice's keys and the mix's music flag.
const std::set<std::string, std::less<>> kSingleVoiceKeys = [] {
    // Copies kVoiceKeys, which must therefore stay defined above this set.
    auto keys = kVoiceKeys;
    keys.insert("music");
    return keys;
}();

// Reads the members of one JSON object, naming them in errors as `where` + key.
class Members {
public:
    // Keeps references to the object and the result, so both must outlive it. `where` is empty at
    // the top level, or else ends in a dot, as in "voices[1].", which Where cuts off.
    Members(const Json& object, std::string where, DescriptorResult& result)
        : object_(object), where_(std::move(where)), result_(result) {}

    const Json* Find(const char* key) const {
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    std::string Name(const char* key) const { return where_ + key; }
    // The voice as a whole: "voices[1]", or "the sound" for a file of one voice.
    std::string Where() const {
        return where_.empty() ? "the sound" : where_.substr(0, where_.size() - 1);
    }

    // A missing key leaves `out` as it was, so the caller's value serves as the default. Both
    // bounds are allowed; a null or a number in quotes is refused.
    void Number(const char* key, double& out, double lowest, double highest) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_number() || v->get<double>() < lowest || v->get<double>() > highest)
            throw Refused(fmt::format("{}: expected a number from {} to {}, got {}", Name(key),
                                      lowest, highest, v->dump()));
        out = v->get<double>();
    }
    void Flag(const char* key, bool& out) const {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_boolean())
            throw Refused(fmt::format("{}: expected true or false, got {}", Name(key), v->dump()));
        out = v->get<bool>();
    }
    void WarnUnknown(const std::set<std::string, std::less<>>& known) const {
        for (auto& [key, value] : object_.items())
            if (!known.contains(key))
                result_.warnings.push_back(
                    fmt::format("unknown key \"{}{}\" ignored", where_, key));
    }

private:
    const Json& object_;
    std::string where_;
    DescriptorResult& result_;
};

// No "wave" key means a sine. A value that is not a string and a name not in the table both reach
// the same refusal at the end.
Wave ParseWave(const Members& m) {
    const Json* v = m.Find("wave");
    if (!v) return Wave::kSine;
    static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::kSine},
                                                          {"square", Wave::kSquare},
                                                          {"triangle", Wave::kTriangle},
                                                          {"saw", Wave::kSaw},
                                                          {"noise", Wave::kNoise}};
    if (v->is_string())
        for (auto& [name, wave] : kWaves)
            if (v->get<std::string>() == name) return wave;
    throw Refused(fmt::format("{}: expected sine, square, triangle, saw or noise, got {}",
                              m.Name("wave"), v->dump()));
}

// "C4:1 E4:0.5 R:2": note names or R for a rest, each with its length in
// beats after a colon (one beat when left out).
std::vector<Note> ParseNotes(const Members& m) {
    const Json* v = m.Find("notes");
    if (!v) return {};
    if (!v->is_string())
        throw Refused(
            fmt::format("{}: expected a text of notes such as \"C4:1 E4:0.5 R:1\", got {}",
                        m.Name("notes"), v->dump()));
    std::vector<Note> notes;
    std::string text = v->get<std::string>();
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(i, end - i);
        // Moved on before the word is read, so the steps below work on `word` alone and the loop
        // goes on from the space after it.
        i = end;
        auto refuse = [&](const char* why) {
            // notes holds the notes accepted so far, so its size plus one is this note's place,
            // counted from 1.
            return Refused(
                fmt::format("{}: note {} \"{}\" {}", m.Name("notes"), notes.size() + 1, word, why));
        };
        Note note;
        size_t colon = word.find(':');
        std::string name = word.substr(0, colon);
        if (colon != std::string::npos) {
            const std::string beats = word.substr(colon + 1);
            size_t used = 0;
            try {
                note.beats = std::stod(beats, &used);
            } catch (const std::exception&) {
                // stod throws on text such as "x" or on nothing after the colon; 0 sends both to
                // the refusal below.
                used = 0;
            }
            // `used` must cover the whole text, or "1x" would pass as 1. Writing !(beats > 0)
            // instead of beats <= 0 also refuses a NaN, which stod can read.
            if (used == 0 || used != beats.size() || !(note.beats > 0) || note.beats > 64)
                throw refuse("has no length in beats above 0 and up to 64 after its colon");
        }
        // A rest skips this and keeps the note's default frequency.
        if (name != "R") {
            auto f = NoteFrequency(name);
            if (!f)
                throw refuse(
                    "is not a note (A to G, then # or b, then an octave: \"C#4\"; R for a rest)");
            note.frequency = *f;
        }
        notes.push_back(note);
    }
    // Reached by an empty text or one of spaces alone; a missing key has already returned an empty
    // list, which means a plain tone.
    if (notes.empty()) throw Refused(m.Name("notes") + ": no notes");
    return notes;
}

Voice ParseVoice(const Members& m, double tempo) {
    Voice voice;
    // The mix's tempo goes in first, so that a "tempo" key of the voice's own, read further down,
    // overrides it.
    voice.tempo = tempo;
    voice.wave = ParseWave(m);
    m.Number("frequency", voice.frequency, 1, kMaxFrequency);
    // Asked for first because Number leaves `to` at 0 when the key is missing, and that 0 would
    // then be stored as a sweep target.
    if (m.Find("sweepTo")) {
        double to = 0;
        m.Number("sweepTo", to, 1, kMaxFrequency);
        voice.sweepTo = to;
    }
    m.Number("duration", voice.duration, 0.001, kMaxSeconds);
    m.Number("volume", voice.volume, 0, 1);
    m.Number("attack", voice.envelope.attack, 0, kMaxSeconds);
    m.Number("decay", voice.envelope.decay, 0, kMaxSeconds);
    m.Number("sustain", voice.envelope.sustain, 0, 1);
    m.Number("release", voice.envelope.release, 0, kMaxSeconds);
    m.Number("tempo", voice.tempo, 1, 1000);
    voice.notes = ParseNotes(m);
    // The range on "duration" does not bound notes: a single one of 64 beats at tempo 1 would last
    // 3840 s. This check needs the notes and the tempo to be read already.
    if (voice.Seconds() > kMaxSeconds)
        throw Refused(fmt::format("{} lasts {:.1f} s; a clip is at most {} s", m.Where(),
                                  voice.Seconds(), kMaxSeconds));
    return voice;
}

SoundDescriptor Parse(const Json& doc, DescriptorResult& result) {
    if (!doc.is_object())
        throw Refused("expected an object such as {\"wave\": \"sine\", \"frequency\": 440}");
    SoundDescriptor d;
    Members top(doc, "", result);
    top.Flag("music", d.music);
    const Json* voices = top.Find("voices");
    if (!voices) {
        // Without "voices" the top level is itself the voice, so "volume" here is the voice's and
        // the mix keeps its default.
        top.WarnUnknown(kSingleVoiceKeys);
        d.voices.push_back(ParseVoice(top, 120));
        return d;
    }
    top.WarnUnknown(kMixKeys);
    top.Number("volume", d.volume, 0, 1);
    // The tempo for voices that name none, the same 120 that a file of one voice gets.
    double tempo = 120;
    top.Number("tempo", tempo, 1, 1000);
    if (!voices->is_array() || voices->empty())
        throw Refused("voices: expected a list of voices, got " + voices->dump());
    for (size_t i = 0; i < voices->size(); ++i) {
        const Json& v = (*voices)[i];
        // Counted from 0, so an error in the second voice's frequency names "voices[1].frequency".
        std::string where = fmt::format("voices[{}].", i);
        if (!v.is_object())
            throw Refused(where.substr(0, where.size() - 1) + ": expected an object, got " +
                          v.dump());
        Members m(v, where, result);
        m.WarnUnknown(kVoiceKeys);
        d.voices.push_back(ParseVoice(m, tempo));
    }
    return d;
}

}  // namespace

double Voice::Seconds() const {
    if (notes.empty()) return duration;
    double beats = 0;
    for (const Note& n : notes) beats += n.beats;
    // Four beats at tempo 120 last 2 s. The tempo is at least 1 in a parsed voice, so this does
    // not divide by zero.
    return beats * 60 / tempo;
}

// The length of the longest voice, not the sum of them; 0 when there are none.
double SoundDescriptor::Seconds() const {
    double longest = 0;
    for (const Voice& v : voices) longest = std::max(longest, v.Seconds());
    return longest;
}

DescriptorResult ReadSoundDescriptor(const Json& document) {
    DescriptorResult result;
    try {
        // When Parse throws, nothing is assigned and the descriptor stays empty, which is how
        // callers tell a refusal.
        result.descriptor = Parse(document, result);
    } catch (const Refused& e) {
        result.error = e.what();
        // Warnings gathered before the refusal are dropped, so a refused document reports its
        // error alone.
        result.warnings.clear();
    }
    return result;
}

// Takes a capital letter, at most one # or b, and one octave digit; other names give no value.
// Frequencies follow equal temperament from A4 at 440 Hz.
std::optional<double> NoteFrequency(std::string_view name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kSemitones[name[0] - 'A'];
    size_t i = 1;
    // The step may leave the octave: "B#4" gives 12 and so the same pitch as "C5", and "Cb4" gives
    // -1, the pitch of "B3".
    if (name[i] == '#' || name[i] == 'b') semitone += name[i++] == '#' ? 1 : -1;
    // Exactly one character must be left. The size is compared first, so for "C#", where i is
    // already at the end, name[i] is not read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
    // "A4" gives 12 * 5 + 9 = 69, hence 440 Hz; "C4" gives 60, about 261.6 Hz.
    int midi = 12 * (name[i] - '0' + 1) + semitone;
    return 440 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace hs
