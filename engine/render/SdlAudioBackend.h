#pragma once
// [SECTION] SdlAudioBackend
// Plays the audio model's voices through SDL2_mixer: each clip (a resource path under the resource
// root, ".ogg", ".wav" or ".mp3") is loaded once as a chunk and played on a free channel. Pitch and seek
// are not supported by the mixer's channels: they are ignored (said once in the log).
//
// Open() starts the mixer (SDL's audio subsystem must be up); false (logged) when there is no audio
// device: leave the silent backend in place then.

#include <map>
#include <string>

#include "engine/audio/IAudioBackend.h"

struct Mix_Chunk;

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

}  // namespace engine
