/*
 * Loads sound clips, places sounds around a listener and passes play calls on to the output
 * backend. The service keeps its own state (the play record, voice numbers, volumes and mute)
 * whether or not an output is set, so callers need no check for one. Volumes and mute meet in
 * PushGains, which gives the output one gain for sound and one for music.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/audio/vorbis_clip.h"

#include "platform/audio/sound_descriptor.h"
#include "platform/audio/synth.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"

namespace hs {

std::unique_ptr<SoundClip> SoundClip::Load(const std::filesystem::path& file, std::string& error) {
    if (file.extension() == ".ogg") return LoadVorbis(file, error);
    auto document = ReadJsonFile(file, error);
    if (!document) return nullptr;
    DescriptorResult read = ReadSoundDescriptor(*document);
    if (!read.descriptor) {
        error = file.string() + ": " + read.error;
        return nullptr;
    }
    for (const std::string& w : read.warnings) LogLine("{}: {}", file.string(), w);
    auto clip = std::make_unique<SoundClip>();
    clip->samples = Synthesise(*read.descriptor, kSampleRate);
    clip->music = read.descriptor->music;
    return clip;
}

void Audio::PlayOnce(const SoundClip* clip, float volume, float pan) {
    if (!clip) return;
    plays_.push_back({clip->path, volume, pan});
    // Zero gains would silence it too, but a one-shot still running when the mute lifts would then
    // be heard from midway.
    if (output_ && !muted_) output_->PlayOnce(*clip, volume, pan);
}

void Audio::SetVoice(VoiceId voice, float volume, float pan, float pitch) {
    // Voice 0 must stop here: MixerOutput marks its one-shot channels with 0 and would change one
    // of those.
    if (output_ && voice) output_->SetVoice(voice, volume, pan, pitch);
}

Placement Place(const Listener& listener, Vec3 at, float near, float far) {
    const Vec3 d = at - listener.position;
    const float distance = glm::length(d);
    Placement p;
    if (distance > near) {
        // With near 2 and far 40, a distance of 21 gives t = 0.5 and a gain of 0.25. The 0.01
        // floor keeps the division finite when far is not beyond near.
        const float t = std::clamp((distance - near) / std::max(far - near, 0.01f), 0.0f, 1.0f);
        p.gain = (1 - t) * (1 - t);  // falls off fast at first, as sound does
    }
    // Straight ahead or right on top is the middle; a sound at the side leans to it.
    if (distance > 0.25f)
        p.pan = std::clamp(glm::dot(d / distance, listener.right), -1.0f, 1.0f) * 0.85f;
    return p;
}

VoiceId Audio::Start(const SoundClip& clip, float volume, bool loop) {
    // Counted up before use, so the first voice is 1 and 0 stays free to mean none.
    VoiceId voice = ++lastVoice_;
    if (output_) output_->Start(voice, clip, volume, loop);
    return voice;
}

void Audio::Stop(VoiceId voice) {
    if (output_ && voice) output_->Stop(voice);
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> out) {
    output_ = std::move(out);
    // A new output knows nothing of the current volumes or mute until they are pushed.
    PushGains();
}

void Audio::SetVolumes(const AudioVolumes& v) {
    volumes_ = v;
    PushGains();
}

void Audio::SetMuted(bool m) {
    if (m == muted_) return;
    muted_ = m;
    PushGains();
}

void Audio::PushGains() {
    if (!output_) return;
    const float master = muted_ ? 0 : volumes_.master;
    output_->SetGains(master * volumes_.sound, master * volumes_.music);
}

}  // namespace hs
