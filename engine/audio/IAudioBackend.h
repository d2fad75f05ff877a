#pragma once
// [SECTION] IAudioBackend
// What turns the audio model into sound. The model (AudioSource, AudioListener) decides what plays,
// when, and how loud; a backend only carries out these commands on voices. A voice is one playback
// of one clip (a source's clip, or one one-shot), named by an id the model picks and never reuses.
// Volumes are final: source volume x one-shot scale x listener volume, 0 while muted.
//
// AudioSystem holds the backend in use.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

using VoiceId = uint64_t;

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual float ClipLength(const std::string& clipPath) = 0;  // seconds; <= 0: cannot be played
    virtual void Play(VoiceId voice, const std::string& clipPath, float volume, float pitch, bool loop) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;  // a voice that ended by itself is not stopped again
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void Seek(VoiceId voice, float seconds) = 0;
};

}  // namespace engine
