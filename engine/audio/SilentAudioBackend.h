#pragma once
// [SECTION] SilentAudioBackend
// The backend of headless runs.

#include <string>

#include "engine/audio/IAudioBackend.h"

namespace engine {

// Plays nothing; every clip lasts DEFAULT_LENGTH seconds.
class SilentAudioBackend final : public IAudioBackend {
public:
    static constexpr float DEFAULT_LENGTH = 1.f;

    float ClipLength(const std::string&) override { return DEFAULT_LENGTH; }
    void Play(VoiceId, const std::string&, float, float, bool) override {}
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    void SetPitch(VoiceId, float) override {}
    void SetLoop(VoiceId, bool) override {}
    void Seek(VoiceId, float) override {}
};

}  // namespace engine
