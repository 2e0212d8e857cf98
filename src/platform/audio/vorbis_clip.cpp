/*
 * Decodes a whole Ogg Vorbis file and averages its channels into one clip. Each failure returns
 * nullptr with the reason in error. The decoder allocates the sample buffer, so every way out must
 * free it.
 */
#include "platform/audio/vorbis_clip.h"

// The decoder itself is in Debian's libstb.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstdlib>

namespace hs {

std::unique_ptr<SoundClip> LoadVorbis(const std::filesystem::path& file, std::string& error) {
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    const int frames =
        stb_vorbis_decode_filename(file.string().c_str(), &channels, &rate, &decoded);
    if (frames < 0 || !decoded || channels < 1) {
        std::free(decoded);
        error = file.string() + ": not an Ogg Vorbis file that can be read";
        return nullptr;
    }
    if (rate != SoundClip::kSampleRate) {
        std::free(decoded);
        error = file.string() + ": plays at " + std::to_string(rate) + " Hz; clips are " +
                std::to_string(SoundClip::kSampleRate) + " Hz";
        return nullptr;
    }
    auto clip = std::make_unique<SoundClip>();
    clip->samples.resize(size_t(frames));
    for (int i = 0; i < frames; ++i) {
        // The sum is an int because 16 bits would overflow: two channels at 32767 add up to 65534,
        // which divides back to 32767.
        int sum = 0;
        for (int c = 0; c < channels; ++c) sum += decoded[size_t(i) * size_t(channels) + size_t(c)];
        clip->samples[size_t(i)] = int16_t(sum / channels);
    }
    std::free(decoded);
    // Only the immediate folder's name counts, so music/a.ogg is music but music/old/a.ogg is not.
    clip->music = file.parent_path().filename() == "music";
    return clip;
}

}  // namespace hs
