#pragma once
// [SECTION] Music and sound effects
// Owns the music source and the effects source and a table of named sounds, and honours the two
// switches of GameOptions: music ("game_bgm_on") and sound effects ("game_music_on"). The object
// template "AudioController" sets both sources and the table; a bare controller made by the singleton
// base (no template) adds its own two sources and the default table, so it works the same.
//
// The sources are components of this object (Refs); the table's clips are shared AudioClips.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/BremSingleton.h"

namespace engine {
class AudioSource;
}

class AudioController : public BremSingleton<AudioController> {
public:
    struct SoundInfo {
        std::string id;
        std::shared_ptr<const engine::AudioClip> audioClip;
        float clipVolume = 1.f;
    };

    static constexpr float MUSIC_FADE_SECONDS = 3.f;
    static constexpr const char* TEMPLATE_PATH = "AudioController";

    // [SECTION] Template values
    engine::Ref<engine::AudioSource> backgroundMusic;
    engine::Ref<engine::AudioSource> soundEffect;
    std::vector<SoundInfo> soundInfos;

    // The table a bare controller takes: the two music loops under Audio/.
    static std::vector<SoundInfo> DefaultSoundInfos();

    void Awake() override;

    // [SECTION] Effects
    // Once on the effects source at the entry's volume, over what plays; nothing when the effects switch
    // is off or the id is unknown.
    void PlaySound(const std::string& name);
    const SoundInfo* GetAudioClip(const std::string& name) const;  // first entry with that id; null
    static void PlaySound(engine::AudioSource* source, std::shared_ptr<const engine::AudioClip> clip, float volume);
    // Stops the effects source and stores 0 under "game_music_on"; GameOptions keeps its value until the
    // next start, so effects still play in this run.
    void StopSoundEffect();
    void PauseSoundEffect();
    void MuteSound(bool muted);  // the listener's volume 0 or 1

    // [SECTION] Music
    void PlayBackgroundMusic(const std::string& name, bool isFadeIn);
    void PlayBackgroundMusic(std::shared_ptr<const engine::AudioClip> clip, float volume, bool isFadeIn);
    void MuteBackgroundMusic(bool muted);
    void BackgroundMusicFadeDown();
    void PauseBackgroundMusic();
    void StopBackgroundMusic();
    // Starts the music again while its switch is on; nothing otherwise.
    void ResumeBackgroundMusic();

private:
    void EnsureSources();
};
