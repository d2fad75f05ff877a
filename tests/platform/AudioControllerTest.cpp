/*
 * Runs the music and effect controller and the cross-fader against a recording backend, whose call
 * log shows what was played, how loud and how often it was stopped. The music and effect switches
 * travel through stored preferences into an options object that keeps them, so a test sets them
 * before the controller is built if the start matters. Fades move on real time, which the tests
 * pass frame by frame. The last test stands apart and reads the shipped WAV files byte by byte.
 */
#include "platform/audio/AudioController.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/GameOptions.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Time.h"
#include "platform/audio/AudioFade.h"
#include "platform/audio/SoundConstants.h"
#include "tests/data/DataTestFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using engine::AudioCallType;

class AudioControllerTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // Taken before the move below, since the audio system owns the backend from then on; the
        // pointer is dead after the Reset in TearDown.
        audio = backend.get();
        engine::AudioSystem::SetBackend(std::move(backend));
        engine::AudioClip::ClearCache();
    }
    void TearDown() override {
        PlatformTest::TearDown();
        engine::AudioSystem::Reset();
    }
    // Writes both preferences and then drops the options object, because an existing one would go
    // on answering with the values it had read before.
    void Switches(bool music, bool effects) {
        CPlayerPrefs::SetInt(GameOptions::MusicOptionKey, music ? 1 : 0);
        CPlayerPrefs::SetInt(GameOptions::SfxOptionKey, effects ? 1 : 0);
        GameOptions::ResetInstance();
    }
    // A controller with an effect "click" in its table.
    AudioController* Controller() {
        AudioController* controller = AudioController::Instance();
        // Id, clip and volume; the 0.5 is what a recorded Play of "click" has to show.
        controller->soundInfos.push_back({"click", engine::AudioClip::Load("Audio/click"), 0.5f});
        return controller;
    }
    // Runs `seconds` of real time through the frame loop (fades run on real time).
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count. Without it a quotient of 29.9999 would be
        // cut to 29 and the run would end one frame early.
        const int frames = static_cast<int>(seconds / STEP + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame runs, so a fade advances by one small step per
            // frame as it would in the game.
            Pass(STEP);
            Frames(1);
        }
    }

    DataTestFolder folder;
    engine::RecordingAudioBackend* audio = nullptr;
};

TEST_F(AudioControllerTest, ABareControllerAddsItsSourcesAndTableAndStartsTheMusic) {
    // Has to come before Instance(), because the controller starts the home music while it is
    // being built.
    Switches(true, true);
    AudioController* controller = AudioController::Instance();
    ASSERT_NE(controller->backgroundMusic.Get(), nullptr);
    ASSERT_NE(controller->soundEffect.Get(), nullptr);
    // Music and effects need separate sources, or an effect would cut off the music.
    EXPECT_NE(controller->backgroundMusic.Get(), controller->soundEffect.Get());
    ASSERT_NE(controller->GetAudioClip(SoundConstants::HomeBGM), nullptr);
    ASSERT_NE(controller->GetAudioClip(SoundConstants::GameBGM), nullptr);
    EXPECT_EQ(controller->GetAudioClip("GameBackground")->audioClip->Path(), "Audio/GameBackground");
    EXPECT_TRUE(controller->backgroundMusic->IsPlaying());
    EXPECT_TRUE(controller->backgroundMusic->Loop());
    const auto plays = audio->CallsOf(AudioCallType::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "Audio/HomeBackground");
    EXPECT_TRUE(plays[0].loop);
}

TEST_F(AudioControllerTest, WithTheMusicSwitchOffNothingStarts) {
    Switches(false, true);
    AudioController* controller = AudioController::Instance();
    EXPECT_FALSE(controller->backgroundMusic->IsPlaying());
    // With the switch off the clip is still started, but on a muted source, which is why one Play
    // is recorded; the resume that follows adds none.
    controller->PlayBackgroundMusic(SoundConstants::GameBGM, false);
    EXPECT_TRUE(controller->backgroundMusic->Mute());
    controller->ResumeBackgroundMusic();
    EXPECT_EQ(audio->CountOf(AudioCallType::Play), 1);  // the PlayBackgroundMusic above, muted
}

TEST_F(AudioControllerTest, EffectsFollowTheirSwitchAndTheTable) {
    Switches(false, true);
    AudioController* controller = Controller();
    controller->PlaySound("click");
    controller->PlaySound("click");  // over what plays
    controller->PlaySound("nope");   // unknown: nothing
    controller->PlaySound("Click");  // ids are exact
    auto plays = audio->CallsOf(AudioCallType::Play);
    // Two plays out of four calls: the repeated "click" plays again, while "nope" and "Click"
    // match no id in the table.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "Audio/click");
    EXPECT_FLOAT_EQ(plays[0].value, 0.5f);

    // Off: a known id plays nothing.
    Switches(false, false);
    audio->Clear();
    controller->PlaySound("click");
    EXPECT_EQ(audio->CountOf(AudioCallType::Play), 0);
}

TEST_F(AudioControllerTest, StopSoundEffectStoresTheSwitchButEffectsPlayUntilTheNextStart) {
    Switches(false, true);
    AudioController* controller = Controller();
    controller->PlaySound("click");
    controller->StopSoundEffect();
    EXPECT_EQ(audio->CountOf(AudioCallType::Stop), 1);
    // The switch is stored as 0, but the options object in memory still says on. The next effect
    // therefore plays, and only after ResetInstance does the stored 0 count.
    EXPECT_EQ(CPlayerPrefs::GetInt(GameOptions::SfxOptionKey, 1), 0);
    audio->Clear();
    controller->PlaySound("click");
    EXPECT_EQ(audio->CountOf(AudioCallType::Play), 1);
    GameOptions::ResetInstance();  // the next start
    controller->PlaySound("click");
    EXPECT_EQ(audio->CountOf(AudioCallType::Play), 1);
}

TEST_F(AudioControllerTest, TheSameClipKeepsPlayingWithoutAFadeAndRestartsWithOne) {
    Switches(true, true);
    AudioController* controller = AudioController::Instance();
    engine::AudioSource* music = controller->backgroundMusic.Get();
    // Drops the Play from the controller's own start, so the counts below belong to the calls that
    // follow.
    audio->Clear();

    controller->PlayBackgroundMusic(SoundConstants::HomeBGM, false);  // already playing
    EXPECT_EQ(audio->CountOf(AudioCallType::Play), 0);
    EXPECT_EQ(audio->CountOf(AudioCallType::Stop), 0);

    controller->PlayBackgroundMusic(SoundConstants::GameBGM, false);  // another clip: starts it
    ASSERT_EQ(audio->CountOf(AudioCallType::Play), 1);
    EXPECT_EQ(audio->CallsOf(AudioCallType::Play)[0].clip, "Audio/GameBackground");

    audio->Clear();
    controller->PlayBackgroundMusic(SoundConstants::GameBGM, true);  // the same clip, fading in: restarts from 0
    ASSERT_EQ(audio->CountOf(AudioCallType::Play), 1);
    EXPECT_FLOAT_EQ(audio->CallsOf(AudioCallType::Play)[0].value, 0.f);
    engine::Time::SetTimeScale(0.f);  // the fade runs on real time, also under the pause dialog
    // The fade is about half done after 1.5 seconds, and the further 1.6 carry it past its end.
    // The bounds are wide because an eased tween need not stand at 0.5 at half time.
    Run(1.5);
    EXPECT_GT(music->Volume(), 0.3f);  // half way, on the tween's default ease
    EXPECT_LT(music->Volume(), 0.9f);
    Run(1.6);
    EXPECT_FLOAT_EQ(music->Volume(), 1.f);
    engine::Time::SetTimeScale(1.f);

    controller->BackgroundMusicFadeDown();
    Run(3.1);
    EXPECT_FLOAT_EQ(music->Volume(), 0.f);
    EXPECT_TRUE(music->IsPlaying());  // faded down, not stopped
}

TEST_F(AudioControllerTest, MuteSoundSetsTheListenerVolume) {
    AudioController* controller = AudioController::Instance();
    controller->MuteSound(true);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.f);
    controller->MuteSound(false);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.f);
}

TEST_F(AudioControllerTest, ACrossFadeSwapsTheSourcesOnRealTime) {
    engine::SceneObject* object = engine::SceneObject::Create("Fader");
    engine::AudioSource* a = object->AddComponent<engine::AudioSource>();
    engine::AudioSource* b = object->AddComponent<engine::AudioSource>();
    // Neither source may start by itself, so that any playing seen below comes from the fader.
    a->SetPlayOnAwake(false);
    b->SetPlayOnAwake(false);
    AudioFade* fade = object->AddComponent<AudioFade>();
    fade->mainAudio = engine::Ref<engine::AudioSource>(a);
    fade->auxiliaryAudio = engine::Ref<engine::AudioSource>(b);
    fade->soundVolume = 0.8f;
    fade->auxiliaryAudioVolume = 0.f;
    // The component was added to an active object before its fields were set; switching the object
    // off and on enables it again with both sources and volumes in place.
    object->SetActive(false);
    object->SetActive(true);
    fade->PlayWithoutFade(engine::AudioClip::Load("Audio/first"));
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_FLOAT_EQ(a->Volume(), 0.8f);

    engine::Time::SetTimeScale(0.f);
    fade->CrossFade(engine::AudioClip::Load("Audio/second"), 1.f, 0.5f);
    EXPECT_TRUE(fade->IsFading());
    // The roles swap at once, before any frame runs: the main source is now the one fading in, and
    // the old main becomes the auxiliary that fades out.
    EXPECT_EQ(fade->mainAudio.Get(), b);
    EXPECT_EQ(fade->auxiliaryAudio.Get(), a);
    EXPECT_EQ(b->Clip()->Path(), "Audio/second");
    EXPECT_FLOAT_EQ(b->Volume(), 0.f);
    Run(0.5);
    // The new clip rises from 0 to 0.8 over one second, so it stands near 0.4 at half time, while
    // the old one is already silent after 0.5 seconds. The tolerance covers the size of a frame
    // step.
    EXPECT_NEAR(b->Volume(), 0.4f, 0.03f);
    EXPECT_NEAR(a->Volume(), 0.f, 0.03f);
    Run(0.6);
    EXPECT_FLOAT_EQ(b->Volume(), 0.8f);
    EXPECT_FALSE(fade->IsFading());
    engine::Time::SetTimeScale(1.f);

    // A new fade interrupts the one running; Stop puts the volume back.
    fade->FadeByClip(engine::AudioClip::Load("Audio/third"));
    EXPECT_TRUE(fade->IsFading());
    fade->Stop();
    EXPECT_FALSE(fade->IsFading());
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_FLOAT_EQ(b->Volume(), 0.8f);
    // Half a second more shows that the interrupted fade no longer writes to the volume.
    Run(0.5);
    EXPECT_FLOAT_EQ(b->Volume(), 0.8f);
}

}  // namespace

namespace {

// The committed music loops: 16-bit mono WAV, whole-second loops that start and end at silence.
TEST(AudioFilesTest, TheMusicLoopsAreShippedAndJoinWithoutAClick) {
    struct Row {
        const char* file;
        double seconds;
    };
    const Row rows[] = {{"res/Audio/HomeBackground.wav", 6.0}, {"res/Audio/GameBackground.wav", 3.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        std::ifstream in(std::string(IDLEHERO_SOURCE_DIR) + "/" + row.file, std::ios::binary);
        ASSERT_TRUE(in);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A plain WAV header takes 44 bytes, so a longer file has sample data and the header reads
        // below stay inside the string.
        ASSERT_GT(bytes.size(), 44u);
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 4), "WAVE");
        // WAV numbers are little-endian. The cast to uint8_t comes first because char may be
        // signed, and a byte such as 0xFF would otherwise spread its sign into the upper bits.
        auto u16 = [&bytes](std::size_t at) { return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); };
        auto u32 = [&](std::size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
        EXPECT_EQ(u16(22), 1);   // mono
        EXPECT_EQ(u16(34), 16);  // bits per sample
        const uint32_t rate = u32(24);
        // Offset 40 holds the data size when the data chunk follows directly on a 16-byte format
        // chunk, so the loops have to be saved with that plain header.
        const uint32_t dataBytes = u32(40);
        // Two bytes make one mono sample. At a rate of 22050, for example, 264600 bytes are 132300
        // samples, which is 6 seconds.
        EXPECT_NEAR(double(dataBytes) / 2.0 / rate, row.seconds, 0.01);
        const auto sample = [&](std::size_t i) { return int16_t(u16(44 + 2 * i)); };
        EXPECT_EQ(sample(0), 0);
        // The last sample is followed by sample 0 when the loop starts over. Below 64 out of 32768
        // the jump is about 0.2 percent of full scale, too small to be heard as a click.
        EXPECT_LT(std::abs(sample(dataBytes / 2 - 1)), 64);
    }
}

}  // namespace
