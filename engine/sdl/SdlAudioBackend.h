#pragma once
// [SECTION] SdlAudioBackend
// Plays the audio model's voices through SDL2_mixer: each clip (a resource path under the resource
// root, ".ogg", ".wav" or ".mp3") is loaded once as a chunk and played on a free channel. Pitch and seek
// are not supported by the mixer's channels: they are ignored (said once in the log).
//
// Open() starts the mixer (SDL's audio subsystem must be up); false (logged) when there is no audio
// device: leave the silent backend in place then.
//
// Defined in this header, so that only a program that uses it (the game) compiles the backend in; the
// engine_sdl module links SDL2_mixer for it.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "engine/audio/IAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

class SdlAudioBackend final : public IAudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool Open();
    void Close();

    float ClipLength(const std::string& clipPath) override;
    void Play(VoiceId voice, const std::string& clipPath, float volume, float pitch, bool loop) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Seek(VoiceId voice, float seconds) override;

private:
    Mix_Chunk* Chunk(const std::string& clipPath);
    int Channel(VoiceId voice);  // -1 when the voice is not playing on its channel any more

    bool open_ = false;
    int frequency_ = 44100;
    int channels_ = 2;
    int bytesPerSample_ = 2;
    bool warnedPitch_ = false;
    bool warnedSeek_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null entries: cannot be loaded
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
    };
    std::map<VoiceId, Playing> voices_;
};

inline SdlAudioBackend::~SdlAudioBackend() { Close(); }

inline bool SdlAudioBackend::Open() {
    if (open_) return true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LOG_WARN("audio: no sound device (", Mix_GetError(), "); playing silently");
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = std::max(1, int(SDL_AUDIO_BITSIZE(format) / 8));
    Mix_AllocateChannels(32);
    open_ = true;
    return true;
}

inline void SdlAudioBackend::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    chunks_.clear();
    voices_.clear();
    Mix_CloseAudio();
    open_ = false;
}

inline Mix_Chunk* SdlAudioBackend::Chunk(const std::string& clipPath) {
    if (!open_) return nullptr;
    if (auto it = chunks_.find(clipPath); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (Resources::IsValidPath(clipPath)) {
        for (const char* ext : {".ogg", ".wav", ".mp3"}) {
            const std::filesystem::path file = Resources::Root() / (clipPath + ext);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            chunk = Mix_LoadWAV(file.string().c_str());
            if (chunk == nullptr) LOG_WARN("audio: cannot load ", file.string(), ": ", Mix_GetError());
            break;
        }
    }
    chunks_[clipPath] = chunk;
    return chunk;
}

inline float SdlAudioBackend::ClipLength(const std::string& clipPath) {
    Mix_Chunk* chunk = Chunk(clipPath);
    if (chunk == nullptr) return 0.f;
    return float(chunk->alen) / float(frequency_ * channels_ * bytesPerSample_);
}

inline int SdlAudioBackend::Channel(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    const int channel = it->second.channel;
    if (Mix_Playing(channel) == 0 || Mix_GetChunk(channel) != it->second.chunk) {
        voices_.erase(it);
        return -1;
    }
    return channel;
}

inline void SdlAudioBackend::Play(VoiceId voice, const std::string& clipPath, float volume, float pitch, bool loop) {
    Mix_Chunk* chunk = Chunk(clipPath);
    if (chunk == nullptr) return;
    if (pitch != 1.f) SetPitch(voice, pitch);
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        LOG_WARN("audio: no free channel for ", clipPath);
        return;
    }
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    voices_[voice] = {channel, chunk};
}

inline void SdlAudioBackend::Pause(VoiceId voice) {
    if (int c = Channel(voice); c >= 0) Mix_Pause(c);
}
inline void SdlAudioBackend::Resume(VoiceId voice) {
    if (int c = Channel(voice); c >= 0) Mix_Resume(c);
}
inline void SdlAudioBackend::Stop(VoiceId voice) {
    if (int c = Channel(voice); c >= 0) Mix_HaltChannel(c);
    voices_.erase(voice);
}
inline void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (int c = Channel(voice); c >= 0) {
        Mix_Volume(c, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    }
}
inline void SdlAudioBackend::SetPitch(VoiceId, float) {
    if (!warnedPitch_) LOG_INFO("audio: pitch changes are not supported by the mixer; played at normal pitch");
    warnedPitch_ = true;
}
inline void SdlAudioBackend::SetLoop(VoiceId voice, bool loop) {
    // The mixer fixes the loop count at play time: restart the chunk on the same voice from its start.
    auto it = voices_.find(voice);
    const int c = Channel(voice);
    if (c < 0 || it == voices_.end()) return;
    Mix_Chunk* chunk = it->second.chunk;
    const int volume = Mix_Volume(c, -1);
    Mix_HaltChannel(c);
    const int channel = Mix_PlayChannel(c, chunk, loop ? -1 : 0);
    if (channel >= 0) {
        Mix_Volume(channel, volume);
        voices_[voice] = {channel, chunk};
    } else {
        voices_.erase(voice);
    }
}
inline void SdlAudioBackend::Seek(VoiceId, float) {
    if (!warnedSeek_) LOG_INFO("audio: seeking is not supported by the mixer's channels; ignored");
    warnedSeek_ = true;
}

}  // namespace engine
