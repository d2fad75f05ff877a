/*
 * Saves and loads a small struct as JSON through CacheUtil, inside a data folder made for the one
 * test. Covers the round trip, entries that were never saved or hold something else, names that
 * would leave the folder, and a write that fails. Failures come back as false or an empty
 * optional.
 */
#include "foundation/ostrel/CacheUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

struct Reply {
    std::string body;
    int code = 0;
    std::vector<int> ids;
    bool operator==(const Reply&) const = default;
};
// Writes and reads the three members by name; reading needs each key present with a fitting type.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Reply, body, code, ids)

class CacheUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep runs side by side out of each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("cacheutil-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        previous = engine::DataFolder::Path();
        engine::DataFolder::SetPath(folder.string());
    }
    void TearDown() override {
        engine::DataFolder::SetPath(previous);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::string previous;
};

TEST_F(CacheUtilTest, RoundTripNeverSavedAndBadData) {
    using Cache = Ostrel::CacheUtil<Reply>;
    EXPECT_FALSE(Cache::Load("HttpCache/dic").has_value()) << "never saved";
    const Reply reply{"hello", 3, {1, 2, 3}};
    ASSERT_TRUE(Cache::Save(reply, "HttpCache/dic"));
    EXPECT_TRUE(std::filesystem::exists(folder / "HttpCache" / "dic"));
    EXPECT_EQ(Cache::Load("HttpCache/dic"), reply);

    {
        // Valid JSON, yet body is a number where a string is expected. The temporary stream closes
        // at the end of the statement, so the text is written out before the load.
        std::ofstream(folder / "HttpCache" / "dic") << "{\"body\": 5}";
    }
    engine::LogCapture log;
    EXPECT_FALSE(Cache::Load("HttpCache/dic").has_value());
    EXPECT_TRUE(log.Contains("does not hold the expected data", engine::LogLevel::Error));
    {
        std::ofstream(folder / "HttpCache" / "dic") << "\x01\x02 not json";
    }
    EXPECT_FALSE(Cache::Load("HttpCache/dic").has_value());
}

TEST_F(CacheUtilTest, NamesOutsideTheDataFolderAreRefused) {
    engine::LogCapture log;
    for (const char* name : {"", "/etc/passwd", "../outside", "a/../../outside", "a/..", "./"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Ostrel::CacheUtil<Reply>::Save(Reply{}, name));
        EXPECT_FALSE(Ostrel::CacheUtil<Reply>::Load(name).has_value());
    }
    EXPECT_TRUE(log.Contains("refused the cache name", engine::LogLevel::Error));
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "outside"));
    // A dot step is accepted because a/./b stays within the folder, while a/.. above climbs back
    // to the folder itself and names no file.
    EXPECT_TRUE(Ostrel::CacheUtil<Reply>::Save(Reply{"x", 1, {}}, "a/./b"));
}

TEST_F(CacheUtilTest, AFailedWriteReportsAndKeepsTheOldFile) {
    using Cache = Ostrel::CacheUtil<Reply>;
    const Reply old{"old", 1, {}};
    ASSERT_TRUE(Cache::Save(old, "entry"));
    // The temporary file cannot be made: a folder stands where it would go.
    std::filesystem::create_directories(folder / "entry.tmp" / "blocker");
    engine::LogCapture log;
    EXPECT_FALSE(Cache::Save(Reply{"new", 2, {9}}, "entry"));
    EXPECT_TRUE(log.Contains("cannot write", engine::LogLevel::Error));
    // The old entry survives because the new text goes to entry.tmp first and never reached the
    // real file.
    EXPECT_EQ(Cache::Load("entry"), old);
}

}  // namespace
