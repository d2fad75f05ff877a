#include "data/settings/CPlayerPrefs.h"

#include <climits>

#include <gtest/gtest.h>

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
    CPlayerPrefs::AddInt("rateus_guide_count", 5);
    EXPECT_EQ(CPlayerPrefs::GetInt("rateus_guide_count", 0), 5);
    CPlayerPrefs::AddInt("rateus_guide_count", 5);
    EXPECT_EQ(CPlayerPrefs::GetInt("rateus_guide_count", 0), 10);
    CPlayerPrefs::SetInt("big", INT_MAX - 1);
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
    CPlayerPrefs::SetString("language_option", "fr");
    CPlayerPrefs::SetFloat("volume", 0.75f);
    ASSERT_TRUE(CPlayerPrefs::Save());
    folder.Restart();
    EXPECT_EQ(CPlayerPrefs::GetString("language_option", "en"), "fr");
    EXPECT_FLOAT_EQ(CPlayerPrefs::GetFloat("volume", 0.f), 0.75f);
    CPlayerPrefs::DeleteAll();
    EXPECT_FALSE(CPlayerPrefs::HasKey("language_option"));
    ASSERT_TRUE(CPlayerPrefs::Save());
    folder.Restart();
    EXPECT_FALSE(CPlayerPrefs::HasKey("volume"));
}

}  // namespace
