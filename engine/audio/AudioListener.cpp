/*
 * Keeps the listener's volume and pause in one static state; a setter that changes a value has
 * every live source re-send its own through AudioSource::RefreshAll.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

namespace {

struct ListenerState {
    float volume = 1.f;
    bool paused = false;
};

ListenerState& S() {
    static ListenerState state;
    return state;
}

}  // namespace

float AudioListener::Volume() { return S().volume; }

void AudioListener::SetVolume(float volume) {
    const float v = std::clamp(volume, 0.f, 1.f);
    // An equal value returns early, sparing the walk over all sources.
    if (v == S().volume) return;
    S().volume = v;
    AudioSource::RefreshAll();
}

bool AudioListener::Paused() { return S().paused; }

void AudioListener::SetPaused(bool paused) {
    if (paused == S().paused) return;
    S().paused = paused;
    AudioSource::RefreshAll();
}

void AudioListener::Reset() {
    S() = ListenerState{};
    AudioSource::RefreshAll();
}

}  // namespace engine
