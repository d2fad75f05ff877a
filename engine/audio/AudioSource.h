#pragma once
// [SECTION] AudioSource
// Plays clips at its object: one clip of its own (Play, Pause, UnPause, Stop) and any number of
// one-shots on top (PlayOneShot). The source keeps the playback state and times the clips itself
// in real time (unscaled: the game's time scale does not slow sound) with the clip lengths of the
// backend; the backend only receives the commands (see IAudioBackend.h).
//
// State machine of the source's own clip: Stopped -Play-> Playing -Pause-> Paused -UnPause-> Playing;
// Stop from anywhere -> Stopped; Play from anywhere restarts at 0; a clip that is not looping stops by
// itself at its end. Pause, UnPause and Stop act on the one-shots too. AudioListener::SetPaused holds
// the voices of sources that do not ignore the listener pause; they stay "playing" (IsPlaying true)
// and resume where they were.
//
// Disabling the component or deactivating its object stops it; enabling it plays its clip when
// playOnAwake is set (as objects from templates do when they appear).

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource();
    AudioSource(const AudioSource& other);  // settings only; the copy plays nothing yet
    ~AudioSource() override;

    // --- settings
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);  // another clip stops the playing one
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool Mute() const { return mute_; }
    void SetMute(bool mute);  // silent but still playing and timed
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to 0..3; also the speed at which time runs
    bool IgnoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore);
    bool IgnoreListenerVolume() const { return ignoreListenerVolume_; }
    void SetIgnoreListenerVolume(bool ignore);

    // --- playback (refused with a log line without a clip, or while not active and enabled)
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.f);  // scale clamped to 0..1

    bool IsPlaying() const;  // the clip or a one-shot is playing and the source is not paused
    bool IsPaused() const { return paused_; }
    float Time() const { return time_; }  // seconds into the source's own clip
    void SetTime(float seconds);          // seeks a playing or paused clip; clamped into the clip

    // --- engine
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Advances every source by `seconds` of real time (the Input-phase frame hook does this with the
    // unscaled delta time). Public for tests that step by hand.
    static void StepAll(float seconds);
    // Re-sends volume and pause to every source after a listener change.
    static void RefreshAll();

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.f;
        float time = 0.f;
        float sentVolume = 0.f;  // last volume the backend got for this voice
        bool backendPaused = false;
    };

    bool HeldByListener() const;
    bool VoicePaused() const { return paused_ || HeldByListener(); }
    float VolumeOf(const Voice& voice) const;
    bool CanPlay(const std::shared_ptr<const AudioClip>& clip, const char* what) const;
    void Start(Voice& voice);
    void StopVoice(Voice& voice);
    void SyncVoice(Voice& voice);
    void SyncAll();
    void Step(float seconds);
    void EnsureHook();
    void DropHook();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float pitch_ = 1.f;
    bool ignoreListenerPause_ = false;
    bool ignoreListenerVolume_ = false;

    Voice main_;                  // id 0 while stopped
    std::vector<Voice> oneShots_;
    float time_ = 0.f;
    bool paused_ = false;
};

}  // namespace engine
