/*
 * Plays clips through SDL_mixer, mapping the caller's voice ids to mixer channels. Open must
 * succeed before anything sounds; until then Chunk returns null and playback calls do nothing.
 * Chunk loads each clip once and caches it until Close, while Channel turns a voice into its live
 * channel and drops entries whose sound is over, so the control methods go through it first.
 */
#include "engine/render/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

SdlAudioBackend::~SdlAudioBackend() { Close(); }

bool SdlAudioBackend::Open() {
    if (open_) return true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LOG_WARN("audio: no sound device (", Mix_GetError(), "); playing silently");
        return false;
    }
    Uint16 format = 0;
    // The device may open with other values than requested, so ClipLength needs the actual ones.
    Mix_QuerySpec(&frequency_, &format, &channels_);
    // For 16-bit samples this gives 16 / 8 = 2; the floor of 1 keeps the division in ClipLength
    // from hitting zero.
    bytesPerSample_ = std::max(1, int(SDL_AUDIO_BITSIZE(format) / 8));
    Mix_AllocateChannels(32);
    open_ = true;
    return true;
}

void SdlAudioBackend::Close() {
    if (!open_) return;
    // Playback has to end before the chunks are freed, because playing channels read from them.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    chunks_.clear();
    voices_.clear();
    Mix_CloseAudio();
    open_ = false;
}

Mix_Chunk* SdlAudioBackend::Chunk(const std::string& clipPath) {
    if (!open_) return nullptr;
    if (auto it = chunks_.find(clipPath); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (Resources::IsValidPath(clipPath)) {
        // The first extension that exists decides: if the .ogg is there but fails to load, the
        // .wav is not tried.
        for (const char* ext : {".ogg", ".wav", ".mp3"}) {
            const std::filesystem::path file = Resources::Root() / (clipPath + ext);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            chunk = Mix_LoadWAV(file.string().c_str());
            if (chunk == nullptr) LOG_WARN("audio: cannot load ", file.string(), ": ", Mix_GetError());
            break;
        }
    }
    // A null is stored too, so a missing or broken clip is searched for and logged only once until
    // Close.
    chunks_[clipPath] = chunk;
    return chunk;
}

float SdlAudioBackend::ClipLength(const std::string& clipPath) {
    Mix_Chunk* chunk = Chunk(clipPath);
    if (chunk == nullptr) return 0.f;
    // Loading converts the clip to the device format, so alen counts device bytes. At 44100 Hz, 2
    // channels and 2 bytes, a second takes 176400 bytes, and 352800 bytes last 2 seconds.
    return float(chunk->alen) / float(frequency_ * channels_ * bytesPerSample_);
}

int SdlAudioBackend::Channel(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    const int channel = it->second.channel;
    // Channels are reused, so a voice loses its entry when its channel has ended or now holds
    // another chunk. Mix_Playing also counts paused channels, so a paused voice stays known.
    if (Mix_Playing(channel) == 0 || Mix_GetChunk(channel) != it->second.chunk) {
        voices_.erase(it);
        return -1;
    }
    return channel;
}

void SdlAudioBackend::Play(VoiceId voice, const std::string& clipPath, float volume, float pitch, bool loop) {
    Mix_Chunk* chunk = Chunk(clipPath);
    if (chunk == nullptr) return;
    if (pitch != 1.f) SetPitch(voice, pitch);
    // The first -1 asks for any free channel; the loop count is -1 for endless and 0 for a single
    // play.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        LOG_WARN("audio: no free channel for ", clipPath);
        return;
    }
    // Set after the start because only then is the channel known, and a channel keeps the volume
    // of its previous sound. 0.5 maps to 64 of MIX_MAX_VOLUME's 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    voices_[voice] = {channel, chunk};
}

void SdlAudioBackend::Pause(VoiceId voice) {
    if (int c = Channel(voice); c >= 0) Mix_Pause(c);
}
void SdlAudioBackend::Resume(VoiceId voice) {
    if (int c = Channel(voice); c >= 0) Mix_Resume(c);
}
void SdlAudioBackend::Stop(VoiceId voice) {
    if (int c = Channel(voice); c >= 0) Mix_HaltChannel(c);
    voices_.erase(voice);
}
void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (int c = Channel(voice); c >= 0) {
        Mix_Volume(c, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    }
}
void SdlAudioBackend::SetPitch(VoiceId, float) {
    if (!warnedPitch_) LOG_INFO("audio: pitch changes are not supported by the mixer; played at normal pitch");
    warnedPitch_ = true;
}
void SdlAudioBackend::SetLoop(VoiceId voice, bool loop) {
    // The mixer fixes the loop count at play time: restart the chunk on the same voice from its start.
    auto it = voices_.find(voice);
    const int c = Channel(voice);
    // The order of the tests matters: Channel may have erased the entry, leaving the iterator
    // invalid, and then c is -1 and the iterator is not touched.
    if (c < 0 || it == voices_.end()) return;
    Mix_Chunk* chunk = it->second.chunk;
    // A volume of -1 only queries, so the level can be put back after the restart.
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
void SdlAudioBackend::Seek(VoiceId, float) {
    if (!warnedSeek_) LOG_INFO("audio: seeking is not supported by the mixer's channels; ignored");
    warnedSeek_ = true;
}

}  // namespace engine
