/*
 * Appends each command to a list that tests read back in order. Play also remembers the voice's
 * clip path, so that later commands, which carry only an id, can be recorded with it.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

namespace engine {

std::vector<AudioCall> RecordingAudioBackend::CallsOf(AudioCallType type) const {
    std::vector<AudioCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out), [type](const AudioCall& c) { return c.type == type; });
    return out;
}

int RecordingAudioBackend::CountOf(AudioCallType type) const {
    return int(std::count_if(calls_.begin(), calls_.end(), [type](const AudioCall& c) { return c.type == type; }));
}

float RecordingAudioBackend::ClipLength(const std::string& clipPath) {
    // Uses find because operator[] would add a zero length for an unknown path.
    auto it = lengths_.find(clipPath);
    return it == lengths_.end() ? defaultLength_ : it->second;
}

void RecordingAudioBackend::Play(VoiceId voice, const std::string& clipPath, float volume, float pitch, bool loop) {
    // The path outlives Stop and Clear, so later calls on the voice still carry it.
    voiceClips_[voice] = clipPath;
    // Built here because Record has no pitch parameter.
    calls_.push_back(AudioCall{AudioCallType::Play, voice, clipPath, volume, loop, pitch});
}

void RecordingAudioBackend::Pause(VoiceId voice) { Record(AudioCallType::Pause, voice); }
void RecordingAudioBackend::Resume(VoiceId voice) { Record(AudioCallType::Resume, voice); }
void RecordingAudioBackend::Stop(VoiceId voice) { Record(AudioCallType::Stop, voice); }
void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) { Record(AudioCallType::SetVolume, voice, volume); }
void RecordingAudioBackend::SetPitch(VoiceId voice, float pitch) { Record(AudioCallType::SetPitch, voice, pitch); }
// The 0 only fills the value parameter; the flag goes in loop.
void RecordingAudioBackend::SetLoop(VoiceId voice, bool loop) { Record(AudioCallType::SetLoop, voice, 0.f, loop); }
void RecordingAudioBackend::Seek(VoiceId voice, float seconds) { Record(AudioCallType::Seek, voice, seconds); }

void RecordingAudioBackend::Record(AudioCallType type, VoiceId voice, float value, bool loop) {
    // A voice with no recorded Play gets an empty path, and no map entry is added for it.
    auto it = voiceClips_.find(voice);
    calls_.push_back(AudioCall{type, voice, it == voiceClips_.end() ? std::string() : it->second, value, loop});
}

}  // namespace engine
