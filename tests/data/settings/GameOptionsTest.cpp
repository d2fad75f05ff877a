/*
 * Checks the player's option switches and where each one ends up. Music and sound effects go to
 * the preferences, vibration goes to the settings file, and notifications go to the platform,
 * which is replaced by a fake that records its calls. Setting a switch to the value it already has
 * must not write or call anything.
 */
#include "data/settings/GameOptions.h"

#include <gtest/gtest.h>

#include "data/settings/CPlayerPrefs.h"
#include "data/settings/KVStorage.h"
#include "engine/core/Services.h"
#include "foundation/Reg.h"
#include "foundation/platform/FakePlatformAPI.h"
#include "tests/data/DataTestFolder.h"

namespace {

class GameOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = FakePlatformAPI::Install();
    }
    // The registry is emptied after each test, so the next SetUp installs a new fake with no
    // recorded calls.
    void TearDown() override { engine::Services::Uninstall<IPlatformAPI>(); }

    DataTestFolder folder;
    FakePlatformAPI* platform = nullptr;
};

TEST_F(GameOptionsTest, FreshInstallHasEverythingOn) {
    GameOptions& options = GameOptions::Instance();
    EXPECT_TRUE(options.IsMusicOn());
    EXPECT_TRUE(options.IsSoundEffectsOn());
    EXPECT_TRUE(options.IsVibrateOn());
    EXPECT_TRUE(options.IsNotificationOn());
    EXPECT_EQ(&GameOptions::Instance(), &options);
}

TEST_F(GameOptionsTest, ChangesAreWrittenToTheirKeysAndUnchangedValuesWriteNothing) {
    GameOptions& options = GameOptions::Instance();
    // All switches start as on, so these calls change nothing. The keys must stay absent rather
    // than hold true.
    options.SetIsMusicOn(true);
    options.SetIsVibrateOn(true);
    options.SetIsNotificationOn(true);
    EXPECT_FALSE(CPlayerPrefs::HasKey("game_bgm_on"));
    EXPECT_FALSE(KVStorage::HasKey("vibrate_switch"));
    EXPECT_TRUE(platform->CallsOf("SetIsNotificationOn").empty());

    options.SetIsMusicOn(false);
    options.SetIsSoundEffectsOn(false);
    options.SetIsVibrateOn(false);
    options.SetIsNotificationOn(false);
    // Music is "game_bgm_on", sound effects "game_music_on".
    EXPECT_EQ(CPlayerPrefs::GetInt("game_bgm_on", -1), 0);
    EXPECT_EQ(CPlayerPrefs::GetInt("game_music_on", -1), 0);
    // Exactly one call is expected: the earlier set to true was no change and must not be in the
    // list.
    EXPECT_EQ(platform->CallsOf("SetIsNotificationOn"), (std::vector<std::string>{"SetIsNotificationOn(false)"}));

    // Music and sound effects need this save to outlast the restart.
    ASSERT_TRUE(CPlayerPrefs::Save());
    folder.Restart();  // vibration was flushed at once, the preferences were saved above
    // The default passed is true, so a false result can only come from the stored value.
    EXPECT_FALSE(KVStorage::GetBool("vibrate_switch", true));
    GameOptions& reloaded = GameOptions::Instance();
    EXPECT_FALSE(reloaded.IsMusicOn());
    EXPECT_FALSE(reloaded.IsSoundEffectsOn());
    EXPECT_FALSE(reloaded.IsVibrateOn());
}

}  // namespace
