#pragma once
// [SECTION] AudioListener
// The ears of the scene. Its volume and pause are global (static), as every source hears them:
// the volume scales every source that does not ignore it, and pausing holds every source that does
// not ignore the pause (they resume where they were). The component itself only marks the object
// that listens (the main camera); it carries no state.

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Cloneable<AudioListener> {
public:
    static float Volume();
    static void SetVolume(float volume);  // clamped to 0..1
    static bool Paused();
    static void SetPaused(bool paused);
    static void Reset();  // volume 1, not paused
};

}  // namespace engine
