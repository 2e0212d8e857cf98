#pragma once
// The window's sound: clips played through SDL2_mixer's channels. Each clip
// becomes a mixer chunk the first time it plays, kept while the scene plays
// it (scene_cache.h); one-shots and source clips each take a free channel, whose
// volume is the play's volume times its group's gain. Each channel's samples
// are drawn from the clip by an effect of our own at the voice's pitch and
// pan (the mixer itself has neither pitch nor a pan that follows a voice).
//
// The output keeps its own record, which tests read: every clip started on a
// channel, and what each busy channel plays now.
#include <SDL_mixer.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/scene_cache.h"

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

    void PlayOnce(const SoundClip& clip, float volume, float pan) override;
    void Start(VoiceId voice, const SoundClip& clip, float volume, bool loop) override;
    void SetVoice(VoiceId voice, float volume, float pan, float pitch) override;
    void Stop(VoiceId voice) override;
    void SetGains(float sound, float music) override;

    // After a scene change: StartScene, a few frames of the new scene, then
    // ReleaseUnused frees the chunks of the clips those frames did not play
    // and that no channel plays now; the number freed.
    void StartScene() { chunks_.StartScene(); }
    size_t ReleaseUnused();
    size_t chunks() const { return chunks_.size(); }

    // The channel playing `voice`, or -1 (tests).
    int ChannelOf(VoiceId voice) const;

    struct Sounding {
        VoiceId voice;  // 0 for a one-shot
        std::string clip;
        float volume, pan, pitch;
        bool music, loop;
    };
    // What the busy channels play now.
    std::vector<Sounding> Playing() const;
    // Every clip that took a channel, in order.
    const std::vector<std::string>& started() const { return started_; }

private:
    // What the audio thread reads to make a channel's samples. The clip and
    // loop are set before the channel starts; pitch and pan change as it plays.
    struct Stream {
        const SoundClip* clip = nullptr;
        bool loop = false;
        double position = 0;  // in samples of the clip; the audio thread's alone
        std::atomic<float> pitch{1}, left{1}, right{1};
    };
    struct Channel {
        VoiceId voice = 0;  // 0 for a one-shot
        float volume = 0;
        float pan = 0;
        bool music = false;
    };
    MixerOutput() = default;
    Mix_Chunk* ChunkFor(const SoundClip& clip);
    int Play(const SoundClip& clip, float volume, float pan, bool loop, VoiceId voice);
    void ApplyVolume(int channel);
    static void SetPan(Stream& s, float pan);
    static void Render(int channel, void* stream, int bytes, void* data);

    Mix_Chunk* SilenceFor(const SoundClip& clip);

    // Frees a chunk, and the pages of a silent one (SilenceFor).
    struct FreeChunk {
        void operator()(Mix_Chunk* c) const;
    };
    SceneCache<SoundClip, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks_;
    std::vector<Channel> channels_;
    std::unique_ptr<Stream[]> streams_;
    bool renders_ = false;  // the device takes 16-bit stereo, which Render writes
    float soundGain_ = 1, musicGain_ = 1;
    std::vector<std::string> started_;
};

}  // namespace hs
