/*
 * Checks the plain JSON preference store against real files. Values set in one store object are
 * saved, then looked up through a second object on the same path, which loads them without an
 * explicit Load call. Damaged files are renamed aside and logged, and the store carries on empty
 * and can be saved.
 */
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "tests/engine/TempFolder.h"

namespace engine {
namespace {

TEST(PreferenceStoreTest, PlainJsonRoundTripAcrossReopen) {
    testing::TempFolder dir;
    const std::string path = dir.File("prefs.json");
    {
        PreferenceStore prefs(path);
        prefs.Set("game_bgm_on", 0);
        prefs.Set("language_option", "de");
        prefs.Set("ratio", 1.5);
        ASSERT_TRUE(prefs.Save());
    }
    // Parsing the raw file proves that it is readable JSON, not just something the store itself
    // can read back.
    EXPECT_EQ(nlohmann::json::parse(AtomicFile::Read(path).bytes)["language_option"], "de");
    PreferenceStore reopened(path);
    EXPECT_EQ(reopened.Find("game_bgm_on")->get<int>(), 0);
    EXPECT_EQ(reopened.Find("language_option")->get<std::string>(), "de");
    EXPECT_EQ(reopened.Keys().size(), 3u);
    reopened.Erase("ratio");
    EXPECT_FALSE(reopened.Has("ratio"));
}

TEST(PreferenceStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    testing::TempFolder dir;
    const std::string path = dir.File("prefs.json");
    // The cases are cut-off JSON, valid JSON that is not an object, and an empty file.
    for (const char* damaged : {"{\"a\": 1", "[1,2,3]", ""}) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(AtomicFile::Write(path, damaged));
        // The capture has to exist before the load that writes the log message.
        LogCapture log;
        PreferenceStore prefs(path);
        EXPECT_TRUE(prefs.Load());
        EXPECT_TRUE(prefs.Keys().empty());
        EXPECT_TRUE(log.Contains("prefs.json.corrupt", LogLevel::Error));
        // The path is the same in each round, so a ".corrupt" file left by the previous round must
        // be replaced by the new one.
        EXPECT_EQ(AtomicFile::Read(path + ".corrupt").bytes, damaged);
        prefs.Set("first_merge", 0);
        EXPECT_TRUE(prefs.Save());
    }
}

}  // namespace
}  // namespace engine
