/*
 * Turns a source's settings and play calls into commands on numbered backend voices, and times
 * those voices itself. Play and PlayOneShot pass CanPlay, then Start gives the voice a fresh id
 * and sends it; from then on a nonzero id means the backend can be told about it. Volume, mute and
 * listener changes end in SyncAll, which sends only what differs from the last state sent. Step,
 * run for each source by one shared hook, advances the times and drops voices that reach their
 * clip's length.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/HookedInstances.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Every AudioSource alive, stepped by one Input-phase hook.
HookedInstances<AudioSource>& Registry() {
    // Allocated once and not deleted, so a source freed during static destruction can still remove
    // itself.
    static auto* registry = new HookedInstances<AudioSource>(
        FramePhase::Input, [] { AudioSource::StepAll(engine::Time::UnscaledDeltaTime()); });
    return *registry;
}

// std::clamp would let NaN through, since its comparisons with NaN are false; here NaN becomes the
// lower bound.
float Clamp(float v, float lo, float hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }

}  // namespace

AudioSource::AudioSource() {
    Registry().Add(this);
}

// Voices, time_ and paused_ keep their defaults: with copied voice ids, two sources would command
// the same backend voice.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip_(other.clip_),
      volume_(other.volume_),
      mute_(other.mute_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      pitch_(other.pitch_),
      ignoreListenerPause_(other.ignoreListenerPause_),
      ignoreListenerVolume_(other.ignoreListenerVolume_) {
    Registry().Add(this);
}

AudioSource::~AudioSource() {
    // The voice ids are lost with this object, so a looping voice left running could no longer be
    // stopped.
    Stop();
    Registry().Remove(this);
}

// [SECTION] Settings

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    // Stops the main voice only; each one-shot holds its own clip and plays on.
    StopVoice(main_);
    time_ = 0.f;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp(volume, 0.f, 1.f);
    SyncAll();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    SyncAll();
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    // One-shots do not loop, so only the main voice is told.
    if (main_.id != 0) AudioSystem::Backend().SetLoop(main_.id, loop_);
}

void AudioSource::SetPitch(float pitch) {
    const float p = Clamp(pitch, 0.f, 3.f);
    if (p == pitch_) return;
    pitch_ = p;
    if (main_.id != 0) AudioSystem::Backend().SetPitch(main_.id, pitch_);
    // No id check is needed: a one-shot gets its id as it is added, and Stop empties the list
    // right after zeroing the ids.
    for (Voice& v : oneShots_) AudioSystem::Backend().SetPitch(v.id, pitch_);
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
    ignoreListenerPause_ = ignore;
    SyncAll();
}

void AudioSource::SetIgnoreListenerVolume(bool ignore) {
    ignoreListenerVolume_ = ignore;
    SyncAll();
}

// [SECTION] Playback

bool AudioSource::CanPlay(const std::shared_ptr<const AudioClip>& clip, const char* what) const {
    if (!clip) {
        LOG_WARN("AudioSource::", what, ": no clip on \"", GetSceneObject() ? GetSceneObject()->Name() : "", "\"");
        return false;
    }
    if (!IsActiveAndEnabled()) {
        LOG_WARN("AudioSource::", what, ": the source on \"", GetSceneObject() ? GetSceneObject()->Name() : "",
                 "\" is not active and enabled");
        return false;
    }
    if (clip->Length() <= 0.f) {
        LOG_WARN("AudioSource::", what, ": clip \"", clip->Path(), "\" cannot be played");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay(clip_, "Play")) return;
    // The old voice must stop before Start overwrites its id. Likewise paused_ is cleared first,
    // or the sync at the end of Start would pause the new voice at once.
    StopVoice(main_);
    paused_ = false;
    main_.clip = clip_;
    main_.volumeScale = 1.f;
    time_ = 0.f;
    Start(main_);
    for (Voice& v : oneShots_) SyncVoice(v);  // a paused source's one-shots play on with it
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!CanPlay(clip, "PlayOneShot")) return;
    Voice v;
    v.clip = std::move(clip);
    v.volumeScale = Clamp(volumeScale, 0.f, 1.f);
    oneShots_.push_back(std::move(v));
    // Starts the stored element, so the id and sent volume land in the list. On a paused source
    // the new one-shot starts held.
    Start(oneShots_.back());
}

void AudioSource::Pause() {
    // With no voice to hold, the flag stays false, so a later PlayOneShot is not held by it.
    if (paused_ || (main_.id == 0 && oneShots_.empty())) return;
    paused_ = true;
    SyncAll();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    SyncAll();
}

// Repeating this is harmless, as StopVoice skips id 0; OnDisable, OnDestroy and the destructor can
// all call it.
void AudioSource::Stop() {
    StopVoice(main_);
    for (Voice& v : oneShots_) StopVoice(v);
    oneShots_.clear();
    paused_ = false;
    time_ = 0.f;
}

bool AudioSource::IsPlaying() const { return !paused_ && (main_.id != 0 || !oneShots_.empty()); }

void AudioSource::SetTime(float seconds) {
    if (main_.id == 0) return;
    const float length = main_.clip->Length();
    // Seeking to the exact length is allowed; the next Step that advances then ends the clip, or
    // wraps it when looping.
    time_ = Clamp(seconds, 0.f, length);
    main_.time = time_;
    AudioSystem::Backend().Seek(main_.id, time_);
}

// [SECTION] Engine

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::StepAll(float seconds) {
    // Written as a negated test so that NaN is refused along with zero and negative steps.
    if (!(seconds > 0.f)) return;
    // A source destroyed while stepping others is not touched afterwards.
    Registry().Walk([seconds](AudioSource* s) { s->Step(seconds); });
}

void AudioSource::RefreshAll() {
    Registry().Walk([](AudioSource* s) { s->SyncAll(); });
}

// [SECTION] Voices

bool AudioSource::HeldByListener() const { return AudioListener::Paused() && !ignoreListenerPause_; }

float AudioSource::VolumeOf(const Voice& voice) const {
    if (mute_) return 0.f;
    const float listener = ignoreListenerVolume_ ? 1.f : AudioListener::Volume();
    // Source volume 0.5, one-shot scale 0.5 and listener volume 0.8 give 0.2.
    return volume_ * voice.volumeScale * listener;
}

void AudioSource::Start(Voice& voice) {
    voice.id = AudioSystem::NextVoiceId();
    voice.time = 0.f;
    voice.backendPaused = false;
    // The address tells the source's own voice from a one-shot, which must not inherit loop_.
    const bool loop = &voice == &main_ && loop_;
    voice.sentVolume = VolumeOf(voice);
    AudioSystem::Backend().Play(voice.id, voice.clip->Path(), voice.sentVolume, pitch_, loop);
    // The backend's Play takes no pause flag, so a voice started while held is played and then
    // paused here.
    SyncVoice(voice);
}

void AudioSource::StopVoice(Voice& voice) {
    if (voice.id == 0) return;
    AudioSystem::Backend().Stop(voice.id);
    voice.id = 0;
    voice.clip.reset();
    voice.time = 0.f;
    voice.backendPaused = false;
}

// Brings the backend's pause state of one voice in line with the source; volumes are sent by SyncAll.
void AudioSource::SyncVoice(Voice& voice) {
    if (voice.id == 0) return;
    const bool wantPaused = VoicePaused();
    if (wantPaused == voice.backendPaused) return;
    voice.backendPaused = wantPaused;
    if (wantPaused) {
        AudioSystem::Backend().Pause(voice.id);
    } else {
        AudioSystem::Backend().Resume(voice.id);
    }
}

void AudioSource::SyncAll() {
    IAudioBackend& backend = AudioSystem::Backend();
    auto sync = [&](Voice& v) {
        if (v.id == 0) return;
        const float volume = VolumeOf(v);
        // Comparing with the last sent value keeps repeated syncs from sending the same volume
        // again.
        if (volume != v.sentVolume) {
            v.sentVolume = volume;
            backend.SetVolume(v.id, volume);
        }
        SyncVoice(v);
    };
    sync(main_);
    for (Voice& v : oneShots_) sync(v);
}

void AudioSource::Step(float seconds) {
    // Time stands still while the voice is held, so it resumes at the same position.
    if (VoicePaused()) return;
    // At pitch 2, half a second of real time moves the clip one second; at pitch 0 it does not
    // move.
    const float advance = seconds * pitch_;
    if (main_.id != 0) {
        const float length = main_.clip->Length();
        main_.time += advance;
        if (main_.time >= length) {
            if (loop_ && length > 0.f) {
                // The remainder covers a step longer than the clip: time 5 in a clip of 2 seconds
                // continues at 1.
                main_.time = std::fmod(main_.time, length);
            } else {
                // Ended by itself: the backend's voice is over already.
                main_.id = 0;
                main_.clip.reset();
                main_.time = 0.f;
            }
        }
        time_ = main_.time;
    }
    // Finished one-shots are dropped without a Stop, as their backend voices have ended too.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [advance](Voice& v) {
                                       v.time += advance;
                                       return v.time >= v.clip->Length();
                                   }),
                    oneShots_.end());
}

}  // namespace engine
