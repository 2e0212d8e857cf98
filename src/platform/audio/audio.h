#pragma once
// Sound. Game code plays clips once at a volume through an AudioSource, or a
// source's own clip (looping for the music) between Play and Stop; the Audio
// service records every one-shot (tests read the count), applies the volume
// settings and the mute, and hands the sound to the output backend: SDL2_mixer
// in the window (mixer_output.h), none headless, where the game is silent.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/math.h"

namespace hs {

// A sound clip asset: a small data file of our own (assets/sounds/*.sound.json,
// docs/sound.md) from which the samples are made when the clip is loaded, or
// an Ogg Vorbis file (the music, rendered from our own tunes by
// tools/make_music.py) decoded at load. An .ogg under a folder named "music"
// follows the music volume.
struct SoundClip : Asset {
    static constexpr const char* kKind = "sound";
    static constexpr int kSampleRate = 44100;
    // Refuses a descriptor with a bad value (the reason in `error`); keys it
    // does not know are logged and ignored.
    static std::unique_ptr<SoundClip> Load(const std::filesystem::path& file, std::string& error);

    std::vector<int16_t> samples;  // mono, kSampleRate a second
    bool music = false;            // follows the music volume, not the sound volume
    double seconds() const { return double(samples.size()) / kSampleRate; }
};

// A playing source clip, as the output knows it; 0 is none.
using VoiceId = uint32_t;

// The backend. Volumes are 0 to 1 and already include the source's volume;
// the gains multiply them for everything in their group (sound or music).
// Pan runs from -1 (left) to 1 (right); pitch is a playback rate (1: as made).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void PlayOnce(const SoundClip& clip, float volume, float pan) = 0;
    // A source's clip from now until Stop, or until its end when not looping.
    virtual void Start(VoiceId voice, const SoundClip& clip, float volume, bool loop) = 0;
    // A playing voice's volume, pan and pitch from now on.
    virtual void SetVoice(VoiceId voice, float volume, float pan, float pitch) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetGains(float sound, float music) = 0;
};

// Where the sound is heard from: the listener's place and its right hand.
struct Listener {
    Vec3 position{0, 0, 0};
    Vec3 right{1, 0, 0};
};

// How loud and to which side a sound at `at` is for `listener`: full within
// `near` metres, fading to silence at `far`, panned by its side.
struct Placement {
    float gain = 1, pan = 0;
};
Placement Place(const Listener& listener, Vec3 at, float near, float far);

struct AudioVolumes {
    float master = 1, music = 1, sound = 1;
};

class Audio {
public:
    struct Play {
        std::string clip;
        float volume;
        float pan = 0;
    };
    // Recorded even when muted or without an output; heard only when neither.
    void PlayOnce(const SoundClip* clip, float volume, float pan = 0);
    const std::vector<Play>& plays() const { return plays_; }

    // Source clips. A voice started while muted plays silently, so that it is
    // heard from the right place once the mute lifts.
    VoiceId Start(const SoundClip& clip, float volume, bool loop);
    void SetVoice(VoiceId voice, float volume, float pan, float pitch);
    void Stop(VoiceId voice);

    // The listener of this frame (an AudioListener sets it); none: every
    // sound is heard in the middle at its own volume.
    void SetListener(const Listener& l) { listener_ = l; }
    void ClearListener() { listener_.reset(); }
    const std::optional<Listener>& listener() const { return listener_; }

    // The output gets the gains at once; voices started before it are not heard.
    void SetOutput(std::unique_ptr<AudioOutput> out);
    void SetVolumes(const AudioVolumes& v);
    const AudioVolumes& volumes() const { return volumes_; }
    // Silences everything at once (a full-screen ad is up) and drops one-shots.
    void SetMuted(bool m);
    bool muted() const { return muted_; }

private:
    void PushGains();

    std::vector<Play> plays_;
    std::unique_ptr<AudioOutput> output_;
    AudioVolumes volumes_;
    bool muted_ = false;
    VoiceId lastVoice_ = 0;
    std::optional<Listener> listener_;
};

}  // namespace hs
