/*
 * Plays looping background music on one audio source and one-shot effects on another. Awake
 * creates whatever sources and sound entries are missing, then starts the music if its option is
 * on. Sounds asked for by name are looked up in soundInfos and passed to the overloads that take a
 * clip. The options are read at each call rather than cached.
 */
#include "platform/audio/AudioController.h"

#include "data/settings/CPlayerPrefs.h"
#include "data/settings/GameOptions.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "platform/audio/SoundConstants.h"
#include "platform/audio/SoundExtensions.h"

std::vector<AudioController::SoundInfo> AudioController::DefaultSoundInfos() {
    return {
        SoundInfo{SoundConstants::HomeBGM, engine::AudioClip::Load("Audio/HomeBackground"), 1.f},
        SoundInfo{SoundConstants::GameBGM, engine::AudioClip::Load("Audio/GameBackground"), 1.f},
    };
}

// Each part is filled only when absent, so a source, list or clip that was already set is kept and
// a repeated call adds nothing.
void AudioController::EnsureSources() {
    if (!backgroundMusic) {
        engine::AudioSource* music = GetSceneObject()->AddComponent<engine::AudioSource>();
        music->SetPlayOnAwake(false);
        music->SetLoop(true);
        backgroundMusic = engine::Ref<engine::AudioSource>(music);
    }
    if (!soundEffect) {
        engine::AudioSource* effects = GetSceneObject()->AddComponent<engine::AudioSource>();
        effects->SetPlayOnAwake(false);
        soundEffect = engine::Ref<engine::AudioSource>(effects);
    }
    if (soundInfos.empty()) soundInfos = DefaultSoundInfos();
    engine::AudioSource* music = backgroundMusic.Get();
    if (music != nullptr && !music->Clip()) {
        if (const SoundInfo* home = GetAudioClip(SoundConstants::HomeBGM)) music->SetClip(home->audioClip);
    }
}

void AudioController::Awake() {
    EnsureSources();
    if (GameOptions::Instance().IsMusicOn()) {
        if (engine::AudioSource* music = backgroundMusic.Get()) {
            music->Play();
            music->UnPause();
        }
    }
}

void AudioController::PlaySound(const std::string& name) {
    if (!GameOptions::Instance().IsSoundEffectsOn()) return;
    const SoundInfo* info = GetAudioClip(name);
    if (info == nullptr) return;
    PlaySound(soundEffect.Get(), info->audioClip, info->clipVolume);
}

// With duplicate ids the first entry wins. The pointer leads into soundInfos and is good only
// until that list changes; null means an unknown name.
const AudioController::SoundInfo* AudioController::GetAudioClip(const std::string& name) const {
    for (const SoundInfo& info : soundInfos) {
        if (info.id == name) return &info;
    }
    return nullptr;
}

void AudioController::PlaySound(engine::AudioSource* source, std::shared_ptr<const engine::AudioClip> clip,
                                float volume) {
    if (source != nullptr && clip) source->PlayOneShot(std::move(clip), volume);
}

void AudioController::StopSoundEffect() {
    if (engine::AudioSource* effects = soundEffect.Get()) effects->Stop();
    // Besides stopping the current sound this switches the stored effects option off, which
    // PauseSoundEffect does not do.
    CPlayerPrefs::SetInt(GameOptions::SfxOptionKey, 0);
}

void AudioController::PauseSoundEffect() {
    if (engine::AudioSource* effects = soundEffect.Get()) effects->Pause();
}

// Works on the listener, so music and effects go silent together. Unmuting sets full volume, not
// an earlier value.
void AudioController::MuteSound(bool muted) { engine::AudioListener::SetVolume(muted ? 0.f : 1.f); }

void AudioController::PlayBackgroundMusic(const std::string& name, bool isFadeIn) {
    const SoundInfo* info = GetAudioClip(name);
    if (info == nullptr) return;
    // Copied because info points into soundInfos; the copy keeps the clip and volume valid
    // whatever happens to the list during the call.
    const SoundInfo copy = *info;
    PlayBackgroundMusic(copy.audioClip, copy.clipVolume, isFadeIn);
}

void AudioController::PlayBackgroundMusic(std::shared_ptr<const engine::AudioClip> clip, float volume, bool isFadeIn) {
    engine::AudioSource* music = backgroundMusic.Get();
    if (music == nullptr) return;
    // With the music option off the track is still set up and started, only muted, so
    // MuteBackgroundMusic(false) can make it heard later.
    music->SetMute(!GameOptions::Instance().IsMusicOn());
    if (isFadeIn) {
        SoundExtensions::PlayWithFadeIn(music, std::move(clip), volume, MUSIC_FADE_SECONDS);
        return;
    }
    music->SetVolume(volume);
    // Asking for the clip already set changes only mute and volume. It does not restart the track,
    // nor start it again if it was paused.
    if (music->Clip() != clip) {
        music->SetClip(std::move(clip));
        music->Play();
    }
}

void AudioController::MuteBackgroundMusic(bool muted) {
    engine::AudioSource* music = backgroundMusic.Get();
    if (music != nullptr && music->Mute() != muted) music->SetMute(muted);
}

void AudioController::BackgroundMusicFadeDown() {
    SoundExtensions::StopWithFadeOut(backgroundMusic.Get(), 0.f, MUSIC_FADE_SECONDS);
}

void AudioController::PauseBackgroundMusic() {
    if (engine::AudioSource* music = backgroundMusic.Get()) music->Pause();
}

// The source is paused, not stopped, and keeps its clip for ResumeBackgroundMusic to play.
void AudioController::StopBackgroundMusic() { PauseBackgroundMusic(); }

void AudioController::ResumeBackgroundMusic() {
    // The bridge calls this whenever a video closes, so the option has to be tested here to keep
    // switched-off music from starting.
    if (!GameOptions::Instance().IsMusicOn()) return;
    if (engine::AudioSource* music = backgroundMusic.Get()) {
        music->Play();
    } else {
        PlayBackgroundMusic(SoundConstants::GameBGM, true);
    }
}
