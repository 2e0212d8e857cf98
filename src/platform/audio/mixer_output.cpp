#include "platform/audio/mixer_output.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>

namespace hs {

namespace {

void Put32(std::vector<Uint8>& out, Uint32 v) {
    for (int i = 0; i < 4; ++i) out.push_back(Uint8(v >> (8 * i)));
}
void Put16(std::vector<Uint8>& out, Uint16 v) {
    out.push_back(Uint8(v));
    out.push_back(Uint8(v >> 8));
}

// The clip as a WAV file in memory: the mixer reads it and converts it to
// whatever format the device was opened with.
std::vector<Uint8> WavOf(const SoundClip& clip) {
    const Uint32 bytes = Uint32(clip.samples.size() * 2);
    std::vector<Uint8> wav;
    wav.reserve(44 + bytes);
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) wav.push_back(Uint8(t[i]));
    };
    tag("RIFF");
    Put32(wav, 36 + bytes);
    tag("WAVE");
    tag("fmt ");
    Put32(wav, 16);
    Put16(wav, 1);  // PCM
    Put16(wav, 1);  // mono
    Put32(wav, SoundClip::kSampleRate);
    Put32(wav, SoundClip::kSampleRate * 2);
    Put16(wav, 2);
    Put16(wav, 16);
    tag("data");
    Put32(wav, bytes);
    for (int16_t s : clip.samples) Put16(wav, Uint16(s));
    return wav;
}

}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(SoundClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<MixerOutput> out(new MixerOutput());
    out->channels_.resize(kChannels);
    out->streams_ = std::make_unique<Stream[]>(kChannels);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // Elsewhere the mixer plays the chunks as they are: no pitch or pan, but sound.
    out->renders_ = rate == SoundClip::kSampleRate && format == AUDIO_S16SYS && channels == 2;
    return out;
}

MixerOutput::~MixerOutput() {
    Mix_HaltChannel(-1);
    chunks_.Clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::FreeChunk::operator()(Mix_Chunk* c) const {
    if (!c->allocated) munmap(c->abuf, c->alen);
    Mix_FreeChunk(c);
}

Mix_Chunk* MixerOutput::ChunkFor(const SoundClip& clip) {
    // A clip that cannot be converted stays silent rather than retried every play.
    return chunks_
        .Get(&clip,
             [&](auto& chunk) {
                 if (renders_) chunk.reset(SilenceFor(clip));
                 if (chunk) return;
                 std::vector<Uint8> wav = WavOf(clip);
                 chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1));
             })
        .get();
}

// Where Render writes every sample, the chunk only has to last as long as the
// clip: fresh anonymous pages, which read as zeros and, never written, take
// no memory (a whole song copied as stereo took megabytes).
Mix_Chunk* MixerOutput::SilenceFor(const SoundClip& clip) {
    const size_t bytes = clip.samples.size() * 4;  // 16-bit stereo frames
    void* pages = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return nullptr;
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(static_cast<Uint8*>(pages), Uint32(bytes));
    if (!chunk) munmap(pages, bytes);
    return chunk;
}

size_t MixerOutput::ReleaseUnused() {
    return chunks_.ReleaseUnused([this](const SoundClip* clip, const auto&) {
        for (int c = 0; c < kChannels; ++c)
            if (streams_[c].clip == clip && Mix_Playing(c)) return true;
        return false;
    });
}

void MixerOutput::SetPan(Stream& s, float pan) {
    // Equal power, with the middle at full level on both sides.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * float(M_PI) / 4;
    s.left = std::min(1.0f, std::cos(angle) * float(M_SQRT2));
    s.right = std::min(1.0f, std::sin(angle) * float(M_SQRT2));
}

// Runs on the audio thread: the channel's samples, drawn from its clip at
// the voice's pitch (linear between samples) and panned. What the mixer
// read from the chunk is replaced; the chunk only keeps the channel busy for
// the clip's length (or for ever, looping).
void MixerOutput::Render(int, void* out, int bytes, void* data) {
    Stream& s = *static_cast<Stream*>(data);
    auto* frames = static_cast<int16_t*>(out);
    const int count = bytes / 4;
    const std::vector<int16_t>& in = s.clip->samples;
    const double size = double(in.size());
    const double step = s.pitch.load();
    const float left = s.left.load(), right = s.right.load();
    for (int i = 0; i < count; ++i) {
        float v = 0;
        if (s.position < size) {
            const size_t k = size_t(s.position);
            const float f = float(s.position - double(k));
            const float a = in[k], b = k + 1 < in.size() ? in[k + 1] : (s.loop ? in[0] : 0);
            v = a + (b - a) * f;
            s.position += step;
            if (s.loop && s.position >= size) s.position -= size;
        }
        frames[2 * i] = int16_t(std::clamp(v * left, -32768.0f, 32767.0f));
        frames[2 * i + 1] = int16_t(std::clamp(v * right, -32768.0f, 32767.0f));
    }
}

int MixerOutput::Play(const SoundClip& clip, float volume, float pan, bool loop, VoiceId voice) {
    if (clip.samples.empty()) return -1;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    // Silent until its volume is set, so that it never starts at full volume.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return -1;  // every channel busy: this sound is dropped
    Mix_Volume(channel, 0);
    Stream& s = streams_[channel];
    s.clip = &clip;
    s.loop = loop;
    s.position = 0;
    s.pitch = 1;
    SetPan(s, pan);
    channel = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;
    if (renders_) Mix_RegisterEffect(channel, &MixerOutput::Render, nullptr, &streams_[channel]);
    channels_[channel] = {voice, volume, pan, clip.music};
    ApplyVolume(channel);
    started_.push_back(clip.path);
    return channel;
}

void MixerOutput::PlayOnce(const SoundClip& clip, float volume, float pan) {
    Play(clip, volume, pan, false, 0);
}

void MixerOutput::Start(VoiceId voice, const SoundClip& clip, float volume, bool loop) {
    Play(clip, volume, 0, loop, voice);
}

void MixerOutput::SetVoice(VoiceId voice, float volume, float pan, float pitch) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Stream& s = streams_[channel];
    s.pitch = std::clamp(pitch, 0.1f, 4.0f);
    SetPan(s, pan);
    channels_[channel].volume = volume;
    channels_[channel].pan = pan;
    ApplyVolume(channel);
}

int MixerOutput::ChannelOf(VoiceId voice) const {
    for (int c = 0; c < kChannels; ++c)
        if (channels_[c].voice == voice && Mix_Playing(c)) return c;
    return -1;
}

std::vector<MixerOutput::Sounding> MixerOutput::Playing() const {
    std::vector<Sounding> out;
    for (int c = 0; c < kChannels; ++c) {
        if (!Mix_Playing(c)) continue;
        const Channel& ch = channels_[c];
        const Stream& s = streams_[c];
        out.push_back({ch.voice, s.clip ? s.clip->path : "", ch.volume, ch.pan, s.pitch.load(),
                       ch.music, s.loop});
    }
    return out;
}

void MixerOutput::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channels_[channel].voice = 0;
}

void MixerOutput::SetGains(float sound, float music) {
    soundGain_ = sound;
    musicGain_ = music;
    for (int c = 0; c < kChannels; ++c)
        if (Mix_Playing(c)) ApplyVolume(c);
}

void MixerOutput::ApplyVolume(int channel) {
    const Channel& c = channels_[channel];
    float v = c.volume * (c.music ? musicGain_ : soundGain_);
    Mix_Volume(channel, int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace hs
