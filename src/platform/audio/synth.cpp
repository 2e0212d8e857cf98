#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hs {

namespace {

// A small generator with a fixed start state: noise must come out the same on every run.
class Noise {
public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / float(1 << 23) - 1;
    }

private:
    uint32_t state_ = 0x2545F491u;
};

// Adds one note of `voice` at `frequency` into mix[first, first + count).
void AddNote(const Voice& voice, double frequency, std::vector<float>& mix, size_t first,
             size_t count, int rate, Noise& noise) {
    const double length = double(count) / rate;
    const double end = voice.sweepTo.value_or(frequency);
    double phase = 0;
    float held = noise.Next();
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = double(i) / rate;
        // An exponential glide sounds even from note to note: equal steps of pitch in equal times.
        const double f =
            end == frequency ? frequency : frequency * std::pow(end / frequency, t / length);
        phase += f / rate;
        bool wrapped = phase >= 1;
        phase -= std::floor(phase);
        float sample;
        if (voice.wave == Wave::kNoise) {
            // A new random level once a cycle: the frequency sets how bright the noise is.
            if (wrapped) held = noise.Next();
            sample = held;
        } else {
            sample = WaveAt(voice.wave, phase);
        }
        mix[first + i] += float(voice.volume) * EnvelopeAt(voice.envelope, t, length) * sample;
    }
}

}  // namespace

float WaveAt(Wave wave, double p) {
    switch (wave) {
        case Wave::kSine:
            return float(std::sin(2 * std::numbers::pi * p));
        case Wave::kSquare:
            return p < 0.5 ? 1.0f : -1.0f;
        case Wave::kTriangle:
            return float(1 - 4 * std::abs(p - 0.5));
        case Wave::kSaw:
            return float(2 * p - 1);
        case Wave::kNoise:
            break;
    }
    return 0;
}

float EnvelopeAt(const Envelope& e, double t, double length) {
    double attack = e.attack, decay = e.decay, release = e.release;
    const double parts = attack + decay + release;
    if (parts > length && parts > 0) {
        const double k = length / parts;
        attack *= k;
        decay *= k;
        release *= k;
    }
    double level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1 - (1 - e.sustain) * (t - attack) / decay;
    else
        level = e.sustain;
    const double left = length - t;
    if (left < release) level *= std::max(0.0, left / release);
    return float(level);
}

std::vector<int16_t> Synthesise(const SoundDescriptor& sound, int rate) {
    std::vector<float> mix(size_t(std::ceil(sound.Seconds() * rate)), 0.0f);
    Noise noise;
    for (const Voice& voice : sound.voices) {
        if (voice.notes.empty()) {
            AddNote(voice, voice.frequency, mix, 0, size_t(std::ceil(voice.duration * rate)), rate,
                    noise);
            continue;
        }
        // Note starts come from the running beat count, so rounding never drifts the rhythm.
        double beat = 0;
        const double secondsPerBeat = 60 / voice.tempo;
        for (const Note& note : voice.notes) {
            size_t first = size_t(std::llround(beat * secondsPerBeat * rate));
            beat += note.beats;
            size_t next = size_t(std::llround(beat * secondsPerBeat * rate));
            if (note.frequency > 0)
                AddNote(voice, note.frequency, mix, first, next - first, rate, noise);
        }
    }
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] =
            int16_t(std::lround(std::clamp(mix[i] * float(sound.volume), -1.0f, 1.0f) * 32767));
    return samples;
}

}  // namespace hs
