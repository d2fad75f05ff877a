#pragma once
// [SECTION] RecordingAudioBackend
// A backend for tests: plays nothing and records every command in order. Clip lengths come from a
// small table set by the test, else a default.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

enum class AudioCallType { Play, Pause, Resume, Stop, SetVolume, SetPitch, SetLoop, Seek };

struct AudioCall {
    AudioCallType type;
    VoiceId voice;
    std::string clip;  // the voice's clip path
    float value = 0.f;  // volume for Play and SetVolume, pitch for SetPitch, seconds for Seek
    bool loop = false;  // Play and SetLoop
    float pitch = 1.f;  // Play
};

class RecordingAudioBackend final : public IAudioBackend {
public:
    static constexpr float DEFAULT_LENGTH = 2.f;

    void SetClipLength(const std::string& clipPath, float seconds) { lengths_[clipPath] = seconds; }
    void SetDefaultLength(float seconds) { defaultLength_ = seconds; }

    const std::vector<AudioCall>& Calls() const { return calls_; }
    std::vector<AudioCall> CallsOf(AudioCallType type) const;
    int CountOf(AudioCallType type) const;
    void Clear() { calls_.clear(); }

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
    void Record(AudioCallType type, VoiceId voice, float value = 0.f, bool loop = false);

    std::map<std::string, float> lengths_;
    float defaultLength_ = DEFAULT_LENGTH;
    std::map<VoiceId, std::string> voiceClips_;
    std::vector<AudioCall> calls_;
};

}  // namespace engine
