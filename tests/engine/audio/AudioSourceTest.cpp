/*
 * Runs AudioSource against a recording backend and checks both what a source reports about itself
 * and which calls reach the backend. The fixture installs a fresh backend with known clip lengths
 * for each test, and MakeSource builds a speaker object around a clip. Tests then change the
 * source, the listener or the owning object, step time with Frames, and read the recorded calls in
 * order. A frame is 0.1 s, so expected play positions are frame counts times 0.1. Voice ids taken
 * from recorded Play calls tie later calls back to the source that caused them.
 */
#include "engine/audio/AudioSource.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/engine/FixedStepTest.h"

namespace engine {
namespace {

class AudioSourceTest : public FixedStepTest {
protected:
    void SetUp() override {
        FixedStepTest::SetUp();
        AudioSystem::Reset();
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The pointer is taken before the move below, which leaves the unique_ptr empty. From then
        // on AudioSystem owns the backend and rec only observes it.
        rec = backend.get();
        rec->SetClipLength("Audio/hit", 0.5f);
        rec->SetClipLength("Audio/music", 3.f);
        rec->SetClipLength("Audio/broken", 0.f);
        AudioSystem::SetBackend(std::move(backend));
        music = AudioClip::Load("Audio/music");
        hit = AudioClip::Load("Audio/hit");
    }
    void TearDown() override {
        FixedStepTest::TearDown();
        AudioSystem::Reset();
    }

    // Set up inactive and shown afterwards, as templates are.
    AudioSource* MakeSource(std::shared_ptr<const AudioClip> clip, bool playOnAwake = false) {
        SceneObject* obj = SceneObject::Create("speaker");
        // An active object wakes a component as soon as it is added, which would be before the
        // clip and the play-on-awake flag are set. Hiding the object first delays that until
        // SetActive(true).
        obj->SetActive(false);
        auto* src = obj->AddComponent<AudioSource>();
        src->SetClip(std::move(clip));
        src->SetPlayOnAwake(playOnAwake);
        obj->SetActive(true);
        return src;
    }

    RecordingAudioBackend* rec = nullptr;
    std::shared_ptr<const AudioClip> music;
    std::shared_ptr<const AudioClip> hit;
};

TEST_F(AudioSourceTest, PlayPauseUnPauseStop) {
    AudioSource* src = MakeSource(music);
    src->SetVolume(0.8f);
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_EQ(rec->Calls().size(), 0u);

    src->Play();
    EXPECT_TRUE(src->IsPlaying());
    ASSERT_EQ(rec->CountOf(AudioCallType::Play), 1);
    // Kept as a copy because its voice is compared at the end of the test, after more calls have
    // been recorded.
    const AudioCall play = rec->Calls().front();
    EXPECT_EQ(play.clip, "Audio/music");
    EXPECT_FLOAT_EQ(play.value, 0.8f);
    EXPECT_FALSE(play.loop);

    Frames(5);
    EXPECT_NEAR(src->Time(), 0.5f, 1e-4f);
    src->Pause();
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_TRUE(src->IsPaused());
    Frames(5);
    EXPECT_NEAR(src->Time(), 0.5f, 1e-4f);  // held
    src->UnPause();
    EXPECT_TRUE(src->IsPlaying());
    Frames(2);
    // 0.5 s before the pause plus two frames of 0.1 s; the five paused frames add nothing.
    EXPECT_NEAR(src->Time(), 0.7f, 1e-4f);

    src->Play();  // restarts: the old voice stops, a new one starts at 0
    EXPECT_EQ(src->Time(), 0.f);
    src->Stop();
    EXPECT_FALSE(src->IsPlaying());
    src->UnPause();  // nothing to resume
    EXPECT_FALSE(src->IsPlaying());

    std::vector<AudioCallType> types;
    for (const AudioCall& c : rec->Calls()) types.push_back(c.type);
    using T = AudioCallType;
    // The second Play accounts for the first Stop and the Play after it, and the UnPause after the
    // final Stop sends nothing. Index 4 is therefore the restarted voice and index 5 its stop.
    EXPECT_EQ(types, (std::vector<T>{T::Play, T::Pause, T::Resume, T::Stop, T::Play, T::Stop}));
    EXPECT_NE(rec->Calls()[4].voice, play.voice);
    EXPECT_EQ(rec->Calls()[5].voice, rec->Calls()[4].voice);
}

// Audio runs in real time: a clip ends by itself after its length even at time scale 0; a looping
// clip wraps and plays on.
TEST_F(AudioSourceTest, ClipEndsByItselfInRealTimeUnlessLooping) {
    AudioSource* once = MakeSource(hit);
    AudioSource* looping = MakeSource(hit);
    looping->SetLoop(true);
    once->Play();
    looping->Play();
    // Calls are kept in order, so index 1 belongs to the looping source, which was started second.
    EXPECT_TRUE(rec->CallsOf(AudioCallType::Play)[1].loop);
    Time::SetTimeScale(0.f);
    // 0.4 s of real time, still short of the clip's 0.5 s although scaled time stands still.
    Frames(4);
    EXPECT_TRUE(once->IsPlaying());
    Frames(2);  // 0.6 s of a 0.5 s clip
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(once->Time(), 0.f);
    EXPECT_EQ(rec->CountOf(AudioCallType::Stop), 0);  // ended by itself: nothing to stop
    EXPECT_TRUE(looping->IsPlaying());
    // 0.6 s played minus one full length of 0.5 s leaves 0.1 s into the second pass.
    EXPECT_NEAR(looping->Time(), 0.1f, 1e-4f);
    Time::SetTimeScale(1.f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopWithTheSource) {
    // No clip is needed here, since each one-shot brings its own.
    AudioSource* fx = MakeSource(nullptr);
    fx->SetVolume(0.6f);
    fx->PlayOneShot(hit, 0.5f);
    fx->PlayOneShot(hit);
    EXPECT_TRUE(fx->IsPlaying());
    auto plays = rec->CallsOf(AudioCallType::Play);
    ASSERT_EQ(plays.size(), 2u);
    // The one-shot's scale multiplies the source volume: 0.6 * 0.5 = 0.3. Without a scale the
    // source volume goes out unchanged.
    EXPECT_FLOAT_EQ(plays[0].value, 0.3f);
    EXPECT_FLOAT_EQ(plays[1].value, 0.6f);
    EXPECT_NE(plays[0].voice, plays[1].voice);
    Frames(6);
    EXPECT_FALSE(fx->IsPlaying());  // both over after 0.5 s

    fx->PlayOneShot(hit);
    fx->PlayOneShot(hit);
    // Clearing here leaves only what Stop sends: one call for each of the two live one-shot
    // voices, and none for the earlier two that have already ended.
    rec->Clear();
    fx->Stop();
    EXPECT_EQ(rec->CountOf(AudioCallType::Stop), 2);
    EXPECT_FALSE(fx->IsPlaying());
}

// The listener's pause holds sources that do not ignore it (they still count as playing and resume
// where they were); a source that ignores it plays on. A source paused by hand stays paused when the
// listener resumes.
TEST_F(AudioSourceTest, ListenerPauseHoldsAllButIgnoringSources) {
    AudioSource* fx = MakeSource(music);
    AudioSource* bgm = MakeSource(music);
    AudioSource* held = MakeSource(music);
    bgm->SetIgnoreListenerPause(true);
    fx->Play();
    bgm->Play();
    held->Play();
    held->Pause();
    // Play calls were recorded in the order fx, bgm, held, so indexes 0 and 2 pick out the voices
    // wanted. They must be read before the Clear below.
    const VoiceId fxVoice = rec->CallsOf(AudioCallType::Play)[0].voice;
    const VoiceId heldVoice = rec->CallsOf(AudioCallType::Play)[2].voice;
    Frames(2);
    rec->Clear();

    AudioListener::SetPaused(true);
    // Just one call: bgm ignores the listener's pause, and held is already paused, so its voice is
    // not paused a second time.
    ASSERT_EQ(rec->CountOf(AudioCallType::Pause), 1);
    EXPECT_EQ(rec->CallsOf(AudioCallType::Pause)[0].voice, fxVoice);
    EXPECT_TRUE(fx->IsPlaying());
    Frames(5);
    // fx stays at the two frames it played before the pause, while bgm has run for all seven.
    EXPECT_NEAR(fx->Time(), 0.2f, 1e-4f);
    EXPECT_NEAR(bgm->Time(), 0.7f, 1e-4f);

    // Started while the listener is paused: the new voice waits too.
    AudioSource* late = MakeSource(hit);
    late->Play();
    // A late start still gets its voice; the Pause follows the Play at once, so it is the last
    // call recorded.
    EXPECT_EQ(rec->Calls().back().type, AudioCallType::Pause);
    // One second is twice the clip's length, so the source would have ended by now if its voice
    // were running.
    Frames(10);
    EXPECT_TRUE(late->IsPlaying());
    EXPECT_EQ(late->Time(), 0.f);

    rec->Clear();
    AudioListener::SetPaused(false);
    EXPECT_EQ(rec->CountOf(AudioCallType::Resume), 2);  // fx and late; not the hand-paused one
    for (const AudioCall& c : rec->CallsOf(AudioCallType::Resume)) EXPECT_NE(c.voice, heldVoice);
    EXPECT_TRUE(held->IsPaused());
    Frames(1);
    EXPECT_NEAR(fx->Time(), 0.3f, 1e-4f);
}

TEST_F(AudioSourceTest, ListenerVolumeScalesAllButIgnoringSourcesAndMuteSilences) {
    AudioSource* fx = MakeSource(music);
    AudioSource* bgm = MakeSource(music);
    fx->SetVolume(0.5f);
    bgm->SetIgnoreListenerVolume(true);
    fx->Play();
    bgm->Play();
    const VoiceId fxVoice = rec->CallsOf(AudioCallType::Play)[0].voice;
    const VoiceId bgmVoice = rec->CallsOf(AudioCallType::Play)[1].voice;
    rec->Clear();

    AudioListener::SetVolume(0.f);
    // -1 marks that no SetVolume call was seen for that voice, which tells "nothing sent" apart
    // from a volume of 0 being sent.
    float fxVolume = -1, bgmVolume = -1;
    for (const AudioCall& c : rec->CallsOf(AudioCallType::SetVolume)) {
        if (c.voice == fxVoice) fxVolume = c.value;
        if (c.voice == bgmVoice) bgmVolume = c.value;
    }
    EXPECT_EQ(fxVolume, 0.f);
    EXPECT_EQ(bgmVolume, -1.f);  // not sent: its volume did not change
    EXPECT_TRUE(fx->IsPlaying());  // silent, still playing

    // A one-shot started at listener volume 0 still gets a voice. It starts at volume 0 and is not
    // dropped.
    fx->PlayOneShot(hit);
    EXPECT_EQ(rec->Calls().back().type, AudioCallType::Play);
    EXPECT_EQ(rec->Calls().back().value, 0.f);

    AudioListener::SetVolume(1.f);
    // Ignoring the listener's volume does not exempt a source from its own mute. Unmuting sends
    // its full volume again.
    bgm->SetMute(true);
    EXPECT_EQ(rec->Calls().back().type, AudioCallType::SetVolume);
    EXPECT_EQ(rec->Calls().back().voice, bgmVoice);
    EXPECT_EQ(rec->Calls().back().value, 0.f);
    bgm->SetMute(false);
    EXPECT_EQ(rec->Calls().back().value, 1.f);

    // Values above 1 are clamped when set, so 7 reads back as 1.
    AudioListener::SetVolume(7.f);
    EXPECT_EQ(AudioListener::Volume(), 1.f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenShownAndHidingStops) {
    AudioSource* src = MakeSource(music, true);
    // The test never calls Play; the SetActive(true) at the end of MakeSource started it.
    EXPECT_TRUE(src->IsPlaying());
    EXPECT_EQ(rec->CountOf(AudioCallType::Play), 1);
    src->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_EQ(rec->CountOf(AudioCallType::Stop), 1);
    // Play-on-awake acts each time the object is shown, not just the first time, so a second Play
    // is recorded.
    src->GetSceneObject()->SetActive(true);
    EXPECT_EQ(rec->CountOf(AudioCallType::Play), 2);

    // Destroying the object while its source plays must also stop the voice, which gives the
    // second Stop.
    SceneObject::Destroy(src->GetSceneObject());
    EXPECT_EQ(rec->CountOf(AudioCallType::Stop), 2);
}

TEST_F(AudioSourceTest, RefusedPlaysLogAndSendNothing) {
    LogCapture capture;
    AudioSource* none = MakeSource(nullptr);
    none->Play();
    EXPECT_TRUE(capture.Contains("no clip", LogLevel::Warning));

    AudioSource* hidden = MakeSource(music);
    hidden->GetSceneObject()->SetActive(false);
    hidden->Play();
    hidden->PlayOneShot(hit);
    EXPECT_TRUE(capture.Contains("not active and enabled", LogLevel::Warning));

    // This path was registered with length 0 in SetUp. Loading it still yields a clip, so the
    // refusal comes from Play with its own message and not as "no clip".
    AudioSource* broken = MakeSource(AudioClip::Load("Audio/broken"));
    broken->Play();
    EXPECT_TRUE(capture.Contains("cannot be played", LogLevel::Warning));
    // Covers all three sources at once: a refused play must not reach the backend at all.
    EXPECT_EQ(rec->Calls().size(), 0u);
    EXPECT_FALSE(none->IsPlaying() || hidden->IsPlaying() || broken->IsPlaying());
}

TEST_F(AudioSourceTest, ClipPathsAndCache) {
    // Compares pointers: loading the same path again returns the very object the fixture holds.
    EXPECT_EQ(AudioClip::Load("Audio/hit"), hit);
    EXPECT_EQ(hit->Name(), "hit");
    EXPECT_FLOAT_EQ(hit->Length(), 0.5f);
    EXPECT_FLOAT_EQ(AudioClip::Load("Audio/unlisted")->Length(), RecordingAudioBackend::DEFAULT_LENGTH);
    LogCapture capture;
    // Absolute paths, ".." parts and backslashes are refused with a null clip and a logged error.
    for (const char* bad : {"", "/etc/passwd", "Audio/../../secret", "..", "Audio\\hit"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(AudioClip::Load(bad), nullptr);
    }
    EXPECT_TRUE(capture.Contains("not a resource path", LogLevel::Error));
    EXPECT_NE(AudioClip::Load("Audio/..hidden"), nullptr);  // only a whole ".." part is refused
}

TEST_F(AudioSourceTest, SettingsReachThePlayingVoice) {
    AudioSource* src = MakeSource(music);
    src->Play();
    const VoiceId v = rec->Calls().front().voice;
    rec->Clear();
    src->SetLoop(true);
    src->SetPitch(2.f);
    src->SetTime(1.f);
    src->SetVolume(-1.f);
    // Each setter sends exactly one call at once, in the order made, so the indexes below match
    // the four setters.
    ASSERT_EQ(rec->Calls().size(), 4u);
    EXPECT_EQ(rec->Calls()[0].type, AudioCallType::SetLoop);
    EXPECT_TRUE(rec->Calls()[0].loop);
    EXPECT_EQ(rec->Calls()[1].type, AudioCallType::SetPitch);
    EXPECT_EQ(rec->Calls()[2].type, AudioCallType::Seek);
    EXPECT_EQ(rec->Calls()[3].type, AudioCallType::SetVolume);
    EXPECT_EQ(rec->Calls()[3].value, 0.f);  // clamped
    for (const AudioCall& c : rec->Calls()) EXPECT_EQ(c.voice, v);
    Frames(1);
    // From the seek position of 1 s, one 0.1 s frame at pitch 2 adds 0.2 s.
    EXPECT_NEAR(src->Time(), 1.2f, 1e-4f);  // pitch 2 runs time twice as fast

    // Another clip stops the playing one.
    rec->Clear();
    src->SetClip(hit);
    EXPECT_EQ(rec->CountOf(AudioCallType::Stop), 1);
    EXPECT_FALSE(src->IsPlaying());
}

TEST_F(AudioSourceTest, CloneCopiesSettingsButNotPlayback) {
    AudioSource* src = MakeSource(music);
    src->SetVolume(0.4f);
    src->SetLoop(true);
    src->SetIgnoreListenerPause(true);
    // Started before cloning, so that playback state carried over to the copy would show up below.
    src->Play();
    SceneObject* copy = SceneObject::Clone(*src->GetSceneObject());
    ASSERT_NE(copy, nullptr);
    auto* c = copy->GetComponent<AudioSource>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Clip(), music);
    EXPECT_FLOAT_EQ(c->Volume(), 0.4f);
    EXPECT_TRUE(c->Loop());
    EXPECT_TRUE(c->IgnoreListenerPause());
    EXPECT_FALSE(c->IsPlaying());  // playOnAwake is off
}

}  // namespace
}  // namespace engine
