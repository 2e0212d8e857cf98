#pragma once
// Turns a sound descriptor into samples: mono, signed 16-bit, at a given
// rate. The same descriptor always gives the same samples (noise comes from
// a fixed start state), so clips are part of the data, not of the machine.
#include <cstdint>
#include <vector>

#include "platform/audio/sound_descriptor.h"

namespace hs {

// One cycle of a wave at phase p (0 to 1): sine, square (high for the first
// half), triangle (-1 at 0, 1 at 0.5), saw (-1 rising to 1). Noise has no
// shape and is not asked for here.
float WaveAt(Wave wave, double phase);

// The envelope's level `t` seconds into a note of `length` seconds. When the
// attack, decay and release do not fit in the note, they shrink together.
float EnvelopeAt(const Envelope& e, double t, double length);

std::vector<int16_t> Synthesise(const SoundDescriptor& sound, int sampleRate);

}  // namespace hs
