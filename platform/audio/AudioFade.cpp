/*
 * Plays music through two sources that trade the main and auxiliary roles, and drives their
 * volumes with tween sequences. FadeTween builds each volume tween; CrossFade puts two of them in
 * crossFadeSeq, while FadeByClip and FadeOnly go through DoFade and fadeSeq. Reset replaces both
 * sequences, so a new fade displaces the one in progress. The isFading flag is raised when a fade
 * begins and lowered by the callback at the end of its sequence, or by hand where a fade is cut
 * short.
 */
#include "platform/audio/AudioFade.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

void AudioFade::Awake() {
    if (engine::AudioSource* main = mainAudio.Get()) {
        main->SetIgnoreListenerPause(true);
        main->SetIgnoreListenerVolume(true);
        main->SetLoop(loop);
    }
    Reset();
}

// Leaves isFading alone: a killed sequence may never reach the callback that clears it, so callers
// set the flag themselves.
void AudioFade::Reset() {
    fadeSeq.Kill();
    crossFadeSeq.Kill();
    fadeSeq = engine::Tweens::NewSequence().SetUpdate(true).SetTarget(this);
    crossFadeSeq = engine::Tweens::NewSequence().SetUpdate(true).SetTarget(this);
}

engine::Tween AudioFade::FadeTween(const engine::Ref<engine::AudioSource>& source, float to, float time,
                                   engine::Ease ease) {
    // The lambdas hold their own copy because the argument refers to a member that CrossFade
    // swaps. A running tween thus stays with its source, whatever role that source takes later.
    engine::Ref<engine::AudioSource> ref = source;
    return engine::Tweens::To<float>(
               [ref] {
                   engine::AudioSource* s = ref.Get();
                   return s != nullptr ? s->Volume() : 0.f;
               },
               [ref](float v) {
                   if (engine::AudioSource* s = ref.Get()) s->SetVolume(v);
               },
               to, time)
        .SetEase(ease);
}

void AudioFade::CrossFade(std::shared_ptr<const engine::AudioClip> clip, float mainFadeTime, float auxiliaryFadeTime,
                          engine::Ease mainFadeEase, engine::Ease auxiliaryFadeEase) {
    isFading = true;
    Reset();
    engine::AudioSource* main = mainAudio.Get();
    engine::AudioSource* aux = auxiliaryAudio.Get();
    if (main == nullptr || aux == nullptr) {
        isFading = false;
        return;
    }
    aux->SetVolume(main->Volume());
    std::swap(mainAudio, auxiliaryAudio);
    main = mainAudio.Get();
    // Awake prepared only the first main source, so the one swapped in gets the same settings
    // here.
    main->SetIgnoreListenerPause(true);
    main->SetIgnoreListenerVolume(true);
    main->SetLoop(loop);
    main->SetVolume(0.f);
    main->SetClip(std::move(clip));
    main->Play();
    // After the swap the auxiliary reference names the old main source, which fades from its
    // present volume while the new one rises from 0.
    crossFadeSeq.Append(FadeTween(mainAudio, soundVolume, mainFadeTime, mainFadeEase))
        .Join(FadeTween(auxiliaryAudio, auxiliaryAudioVolume, auxiliaryFadeTime, auxiliaryFadeEase))
        .AppendCallback([this] { isFading = false; });
}

void AudioFade::FadeByClip(std::shared_ptr<const engine::AudioClip> clip, float time, engine::Ease ease) {
    if (isFading) {
        Reset();
        isFading = false;
    }
    engine::AudioSource* main = mainAudio.Get();
    // A main source without a clip is left untouched, so the first clip has to arrive through
    // PlayWithoutFade or CrossFade.
    if (main == nullptr || !main->Clip()) return;
    main->SetClip(std::move(clip));
    main->SetVolume(0.f);
    main->Play();
    DoFade(time, ease);
}

void AudioFade::DoFade(float time, engine::Ease ease) {
    Reset();
    isFading = true;
    // The tween starts at the current volume: from 0.4 with soundVolume 1, it covers only the
    // remaining 0.6.
    fadeSeq.Append(FadeTween(mainAudio, soundVolume, time, ease)).AppendCallback([this] { isFading = false; });
}

void AudioFade::FadeOnly(float time, engine::Ease ease) {
    engine::AudioSource* main = mainAudio.Get();
    if (main != nullptr && main->Clip()) DoFade(time, ease);
}

void AudioFade::PlayWithoutFade(std::shared_ptr<const engine::AudioClip> clip) {
    engine::AudioSource* main = mainAudio.Get();
    if (main == nullptr) return;
    main->SetClip(std::move(clip));
    main->SetVolume(soundVolume);
    main->Play();
}

void AudioFade::Stop() {
    // A live tween would overwrite the volume restored below. Only the main source stops here; the
    // other needs StopAuxiliaryAudio.
    if (isFading) {
        Reset();
        isFading = false;
    }
    engine::AudioSource* main = mainAudio.Get();
    if (main == nullptr) return;
    main->Stop();
    main->SetVolume(soundVolume);
}

void AudioFade::StopAuxiliaryAudio() {
    engine::AudioSource* aux = auxiliaryAudio.Get();
    if (aux == nullptr) return;
    aux->Stop();
    aux->SetVolume(0.f);
}

void AudioFade::Pause() {
    if (engine::AudioSource* main = mainAudio.Get()) main->Pause();
}

void AudioFade::Resume() {
    if (engine::AudioSource* main = mainAudio.Get()) main->UnPause();
}

bool AudioFade::IsMute() const {
    engine::AudioSource* main = mainAudio.Get();
    return main != nullptr && main->Mute();
}

void AudioFade::SetIsMute(bool muted) {
    if (engine::AudioSource* main = mainAudio.Get()) main->SetMute(muted);
}
