#include "platform/audio/audio.h"

#include <fstream>
#include <sstream>

namespace hs {

std::unique_ptr<SoundClip> SoundClip::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    auto clip = std::make_unique<SoundClip>();
    std::stringstream ss;
    ss << in.rdbuf();
    clip->text = ss.str();
    return clip;
}

void Audio::PlayOnce(const SoundClip* clip, float volume) {
    if (!clip) return;
    plays_.push_back({clip->path, volume});
    if (output_ && !muted_) output_->PlayOnce(*clip, volume);
}

}  // namespace hs
