#pragma once
// [SECTION] Volume fades on an audio source
// Volume tweens on real time (the game's time scale does not stretch a fade, so the music still fades
// in under the pause dialog). Each tween is bound to its source and dies with it; a new fade on a source
// kills the one running there.

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

class SoundExtensions {
public:
    // Sets the clip, then the next one.
    static void PlayWithFadeIn(engine::AudioSource* source, std::shared_ptr<const engine::AudioClip> clip, float volume,
                               float duration);
    // Starts the source at volume 0 and fades it to `volume` in `duration` seconds.
    static void PlayWithFadeIn(engine::AudioSource* source, float volume, float duration);
    // Fades from the current volume to `volume`; the source keeps playing.
    static void StopWithFadeOut(engine::AudioSource* source, float volume, float duration);
};
