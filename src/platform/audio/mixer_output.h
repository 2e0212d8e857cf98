#pragma once
// The window's sound: clips played through SDL2_mixer's channels. Each clip
// becomes a mixer chunk the first time it plays (kept for the run, like the
// clip itself); one-shots and source clips each take a free channel, whose
// volume is the play's volume times its group's gain.
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio.h"

namespace hs {

class MixerOutput : public AudioOutput {
  public:
    static constexpr int kChannels = 32;

    // Opens the audio device (SDL's audio subsystem and the mixer); nullptr
    // with the reason in `error` when there is no sound to be had.
    static std::unique_ptr<MixerOutput> Open(std::string& error);
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    void PlayOnce(const SoundClip& clip, float volume) override;
    void Start(VoiceId voice, const SoundClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetGains(float sound, float music) override;

    // The channel playing `voice`, or -1 (tests).
    int ChannelOf(VoiceId voice) const;

  private:
    struct Channel {
        VoiceId voice = 0;  // 0 for a one-shot
        float volume = 0;
        bool music = false;
    };
    MixerOutput() = default;
    Mix_Chunk* ChunkFor(const SoundClip& clip);
    int Play(const SoundClip& clip, float volume, bool loop, VoiceId voice);
    void ApplyVolume(int channel);

    std::unordered_map<const SoundClip*, Mix_Chunk*> chunks_;
    std::vector<Channel> channels_;
    float soundGain_ = 1, musicGain_ = 1;
};

}  // namespace hs
