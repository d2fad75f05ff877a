/*
 * Owns the backend that sources command and numbers their voices.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

namespace {

struct AudioSystemState {
    std::unique_ptr<IAudioBackend> backend = std::make_unique<SilentAudioBackend>();
    VoiceId lastVoice = 0;
};

// Never destroyed: sources freed during static destruction still find a backend.
AudioSystemState& S() {
    static auto* state = new AudioSystemState();
    return *state;
}

}  // namespace

IAudioBackend& AudioSystem::Backend() { return *S().backend; }

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    S().backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    AudioClip::ClearCache();
}

// Incrementing first makes the first id 1 and leaves 0 to mean "no voice". Reset does not restart
// the count.
VoiceId AudioSystem::NextVoiceId() { return ++S().lastVoice; }

void AudioSystem::Reset() {
    SetBackend(nullptr);
    // Comes after the swap, so the refresh it triggers reaches the new backend.
    AudioListener::Reset();
}

}  // namespace engine
