#pragma once
// [SECTION] Two-source cross-fader
// A component with a main and an auxiliary source: cross-fades swap their roles, plain fades bring the
// main source up to soundVolume. Fades run on real time, and the main source ignores the listener's
// pause and volume, so a fade goes on under the pause dialog or a video.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
}

class AudioFade : public engine::Component {
public:
    static constexpr float defaultFadeTime = 0.25f;

    // [SECTION] Template values
    engine::Ref<engine::AudioSource> mainAudio;
    engine::Ref<engine::AudioSource> auxiliaryAudio;
    float soundVolume = 1.f;
    float auxiliaryAudioVolume = 0.f;
    bool loop = true;

    void Awake() override;

    void CrossFade(std::shared_ptr<const engine::AudioClip> clip, float mainFadeTime = defaultFadeTime,
                   float auxiliaryFadeTime = defaultFadeTime, engine::Ease mainFadeEase = engine::Ease::Linear,
                   engine::Ease auxiliaryFadeEase = engine::Ease::Linear);
    void FadeByClip(std::shared_ptr<const engine::AudioClip> clip, float time = defaultFadeTime,
                    engine::Ease ease = engine::Ease::Linear);
    void DoFade(float time = defaultFadeTime, engine::Ease ease = engine::Ease::Linear);
    void FadeOnly(float time = defaultFadeTime, engine::Ease ease = engine::Ease::Linear);
    void PlayWithoutFade(std::shared_ptr<const engine::AudioClip> clip);
    void Stop();
    void StopAuxiliaryAudio();
    void Pause();
    void Resume();
    bool IsMute() const;
    void SetIsMute(bool muted);

    bool IsFading() const { return isFading; }

private:
    void Reset();
    engine::Tween FadeTween(const engine::Ref<engine::AudioSource>& source, float to, float time, engine::Ease ease);

    bool isFading = false;
    engine::Sequence fadeSeq;
    engine::Sequence crossFadeSeq;
};
