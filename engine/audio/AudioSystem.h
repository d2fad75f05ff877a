#pragma once
// [SECTION] AudioSystem
// The audio backend in use: the silent one by default (headless runs), the recording one in tests,
// SDL2_mixer once the window plays sound.

#include <memory>

#include "engine/audio/IAudioBackend.h"

namespace engine {

class AudioSystem {
public:
    static IAudioBackend& Backend();  // never null
    // Takes over `backend` (nullptr: the silent one). Sources keep their state; voices already started
    // belonged to the old backend, which is dropped, so swap backends only while nothing plays.
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);
    static VoiceId NextVoiceId();  // 1, 2, 3 ... never reused in a run
    // Tests: silent backend, clip cache cleared, listener volume 1 and unpaused. Sources still alive
    // keep their voices; reset between scenes.
    static void Reset();
};

}  // namespace engine
