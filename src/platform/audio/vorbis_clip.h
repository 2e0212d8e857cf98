#pragma once
// Ogg Vorbis clips (the music): decoded whole at load with stb_vorbis and
// mixed down to mono. Only files at the clips' own rate are taken, so that
// nothing plays at the wrong speed.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/audio.h"

namespace hs {

std::unique_ptr<SoundClip> LoadVorbis(const std::filesystem::path& file, std::string& error);

}  // namespace hs
