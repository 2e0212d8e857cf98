#pragma once
// Sound. Game code plays clips once at a volume through an AudioSource; the
// Audio service records every play (tests read the count) and hands it to the
// output backend, which is silent headless.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/asset.h"

namespace hs {

// A sound clip asset. Clips are described by small data files of our own
// (assets/sounds/*.sound.json) from which the samples are made.
struct SoundClip : Asset {
    static constexpr const char* kKind = "sound";
    static std::unique_ptr<SoundClip> Load(const std::filesystem::path& file, std::string& error);
    std::string text;  // the description, read by the output backend
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void PlayOnce(const SoundClip& clip, float volume) = 0;
};

class Audio {
public:
    struct Play {
        std::string clip;
        float volume;
    };
    void PlayOnce(const SoundClip* clip, float volume);
    const std::vector<Play>& plays() const { return plays_; }
    void SetOutput(std::unique_ptr<AudioOutput> out) { output_ = std::move(out); }
    void SetMuted(bool m) { muted_ = m; }
    bool muted() const { return muted_; }

private:
    std::vector<Play> plays_;
    std::unique_ptr<AudioOutput> output_;
    bool muted_ = false;
};

}  // namespace hs
