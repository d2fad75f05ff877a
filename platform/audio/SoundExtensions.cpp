/*
 * Starts a source silently and raises its volume, or lowers the volume of one already playing.
 * Every path ends in FadeTo, the one place that creates the tween.
 */
#include "platform/audio/SoundExtensions.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace {

void FadeTo(engine::AudioSource* source, float volume, float duration) {
    // Kill finds the earlier fade by its target, so the SetTarget call below is what lets the next
    // fade replace this one.
    engine::Tweens::Kill(source);
    // The tween holds a Ref, not the raw pointer, so a source that is gone reads as 0 and is not
    // written.
    const engine::Ref<engine::AudioSource> ref(source);
    engine::Tweens::To<float>(
        [ref] {
            engine::AudioSource* s = ref.Get();
            return s != nullptr ? s->Volume() : 0.f;
        },
        [ref](float v) {
            if (engine::AudioSource* s = ref.Get()) s->SetVolume(v);
        },
        volume, duration)
        .SetTarget(source)
        .SetUpdate(true);
}

}  // namespace

void SoundExtensions::PlayWithFadeIn(engine::AudioSource* source, std::shared_ptr<const engine::AudioClip> clip,
                                     float volume, float duration) {
    if (source == nullptr) return;
    source->SetClip(std::move(clip));
    PlayWithFadeIn(source, volume, duration);
}

void SoundExtensions::PlayWithFadeIn(engine::AudioSource* source, float volume, float duration) {
    if (source == nullptr) return;
    engine::Tweens::Kill(source);
    source->SetVolume(0.f);
    source->Play();
    FadeTo(source, volume, duration);
}

void SoundExtensions::StopWithFadeOut(engine::AudioSource* source, float volume, float duration) {
    if (source == nullptr) return;
    FadeTo(source, volume, duration);
}
