/*
 * Checks the preference store: how values convert between forms, what is kept without a save, and
 * which files it declines to load. Each test owns a DataTestFolder, and its Restart() drops the
 * values in memory so that the next access reads the file again. Changes reach the file only
 * through Save().
 */
#include "data/settings/CPlayerPrefs.h"

#include <climits>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueFile.h"
#include "tests/data/DataTestFolder.h"

namespace {

TEST(CPlayerPrefsTest, BoolsAreIntsAndOnlyOneIsTrue) {
    DataTestFolder folder;
    EXPECT_TRUE(CPlayerPrefs::GetBool("first_merge", true));  // fresh install
    CPlayerPrefs::SetBool("first_merge", false);
    EXPECT_FALSE(CPlayerPrefs::GetBool("first_merge", true));
    EXPECT_EQ(CPlayerPrefs::GetInt("first_merge", -1), 0);
    CPlayerPrefs::SetInt("auto_on", 2);
    EXPECT_FALSE(CPlayerPrefs::GetBool("auto_on", true));  // 2 is not 1
    CPlayerPrefs::SetString("speed_up_on", "yes");
    EXPECT_TRUE(CPlayerPrefs::GetBool("speed_up_on", true));  // not an int: the default
}

TEST(CPlayerPrefsTest, AddIntStartsFromNothingAndSaturates) {
    DataTestFolder folder;
    // An absent key counts as 0, so the first addition stores 5 itself.
    CPlayerPrefs::AddInt("rateus_guide_count", 5);
    EXPECT_EQ(CPlayerPrefs::GetInt("rateus_guide_count", 0), 5);
    CPlayerPrefs::AddInt("rateus_guide_count", 5);
    EXPECT_EQ(CPlayerPrefs::GetInt("rateus_guide_count", 0), 10);
    CPlayerPrefs::SetInt("big", INT_MAX - 1);
    // Plain int addition would overflow here, which is undefined in C++. The sum stops at the
    // limit instead, and likewise at the lower end below.
    CPlayerPrefs::AddInt("big", 10);
    EXPECT_EQ(CPlayerPrefs::GetInt("big", 0), INT_MAX);
    CPlayerPrefs::SetInt("small", INT_MIN + 1);
    CPlayerPrefs::AddInt("small", -10);
    EXPECT_EQ(CPlayerPrefs::GetInt("small", 0), INT_MIN);
}

TEST(CPlayerPrefsTest, SaveWritesAndDeleteAllClears) {
    DataTestFolder folder;
    CPlayerPrefs::SetString("language_option", "fr");
    CPlayerPrefs::SetFloat("volume", 0.75f);
    folder.Restart();
    EXPECT_EQ(CPlayerPrefs::GetString("language_option", "en"), "en");  // not saved
    // The restart dropped the first two values, so they are set again before the save that should
    // keep them.
    CPlayerPrefs::SetString("language_option", "fr");
    CPlayerPrefs::SetFloat("volume", 0.75f);
    ASSERT_TRUE(CPlayerPrefs::Save());
    folder.Restart();
    EXPECT_EQ(CPlayerPrefs::GetString("language_option", "en"), "fr");
    EXPECT_FLOAT_EQ(CPlayerPrefs::GetFloat("volume", 0.f), 0.75f);
    CPlayerPrefs::DeleteAll();
    EXPECT_FALSE(CPlayerPrefs::HasKey("language_option"));
    // DeleteAll shows in memory at once; the save then carries the empty state to the file, so the
    // keys stay gone after the restart.
    ASSERT_TRUE(CPlayerPrefs::Save());
    folder.Restart();
    EXPECT_FALSE(CPlayerPrefs::HasKey("volume"));
}

// Preference files come from outside: a number that is no finite float reads as the default, and a file
// larger than the cap is refused whole (logged with its name) and never overwritten.
TEST(CPlayerPrefsTest, OutsideFileValuesAreCheckedAndOversizedFilesRefused) {
    DataTestFolder folder;
    const std::string path = engine::DataFolder::File(CPlayerPrefs::FILE_NAME);
    // A float ends near 3.4e38, so both 1e40 and -1e39 are out of range and read as the default 7.
    // The whole number 3 converts to 3.0.
    ASSERT_TRUE(engine::AtomicFile::Write(path, R"({"huge": 1e40, "tiny": -1e39, "ok": 0.5, "int": 3})", 0600));
    folder.Restart();
    EXPECT_EQ(CPlayerPrefs::GetFloat("huge", 7.f), 7.f);
    EXPECT_EQ(CPlayerPrefs::GetFloat("tiny", 7.f), 7.f);
    EXPECT_EQ(CPlayerPrefs::GetFloat("ok", 7.f), 0.5f);
    EXPECT_EQ(CPlayerPrefs::GetFloat("int", 7.f), 3.f);

    // The padding alone fills the cap, and the 11 characters of JSON around it push the file over.
    const std::string big = "{\"pad\": \"" + std::string(engine::KeyValueFile::MAX_FILE_BYTES, 'x') + "\"}";
    ASSERT_TRUE(engine::AtomicFile::Write(path, big, 0600));
    folder.Restart();
    // The file is read on first access, here HasKey, so the capture has to start before that call.
    engine::LogCapture log;
    EXPECT_FALSE(CPlayerPrefs::HasKey("pad"));
    EXPECT_TRUE(log.Contains("refused to read " + path, engine::LogLevel::Error));
    CPlayerPrefs::SetInt("later", 1);
    // The set is accepted in memory, but saving must fail: a write would replace the refused file
    // with one that holds little more than "later".
    EXPECT_FALSE(CPlayerPrefs::Save());
    EXPECT_EQ(engine::AtomicFile::Read(path, big.size()).bytes, big) << "the refused file is left as it was";
}

}  // namespace
