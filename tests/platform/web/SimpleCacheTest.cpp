#include "platform/web/SimpleCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "WebTestScene.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "foundation/util/CorvaUtil.h"

namespace {

namespace fs = std::filesystem;

std::string Key(int i) { return CorvaUtil::Md5Sum("key " + std::to_string(i)); }

class SimpleCacheTest : public webtest::WebTestScene {
protected:
    std::string IndexPath() const { return folder_.Path() + "/HttpCache/dic"; }
    std::string ReadFile(const std::string& path) const { return engine::AtomicFile::Read(path).bytes; }
    void WriteIndex(const std::string& bytes) {
        fs::create_directories(folder_.Path() + "/HttpCache");
        std::ofstream(IndexPath(), std::ios::binary) << bytes;
    }
    // A fresh instance reading what is on disk.
    SimpleCache& Reload() {
        SimpleCache::ResetInstance();
        return SimpleCache::Instance();
    }
    engine::LogCapture log;
};

TEST_F(SimpleCacheTest, SavedReplyComesBackWithItsLineBreak) {
    SimpleCache& cache = SimpleCache::Instance();
    EXPECT_FALSE(fs::exists(folder_.Path() + "/HttpCache"));
    cache.SaveCache(Key(1), "{\"a\":1}");
    EXPECT_TRUE(cache.isSaved);
    const std::string file = folder_.Path() + "/HttpCache/" + CorvaUtil::Base64Encode(Key(1));
    EXPECT_EQ(cache.EntryPath(Key(1)), file);
    EXPECT_EQ(ReadFile(file), "{\"a\":1}\n");
    EXPECT_EQ(cache.ReadCache(Key(1)), "{\"a\":1}\n");
    ASSERT_EQ(cache.cacheFileDic().size(), 1u);
    EXPECT_EQ(cache.cacheFileDic()[0].second, clock->seconds + SimpleCache::DEFAULT_CACHE_TIME);
    // A second save replaces the text and the expiry.
    cache.SaveCache(Key(1), "new", 5);
    EXPECT_EQ(cache.ReadCache(Key(1)), "new\n");
    EXPECT_EQ(cache.cacheFileDic()[0].second, clock->seconds + 5);
}

TEST_F(SimpleCacheTest, ExpiryEqualToNowIsStillRead) {
    SimpleCache& cache = SimpleCache::Instance();
    cache.SaveCache(Key(1), "x", 10);
    clock->seconds += 10;
    EXPECT_EQ(cache.ReadCache(Key(1)), "x\n");
    clock->seconds += 1;
    EXPECT_EQ(cache.ReadCache(Key(1)), std::nullopt);
    EXPECT_TRUE(log.Contains("Cache is expired or not exit!"));
    EXPECT_EQ(cache.ReadCache(Key(2)), std::nullopt);  // never saved
}

TEST_F(SimpleCacheTest, ExpiryIsSixtyFourBit) {
    SimpleCache& cache = SimpleCache::Instance();
    cache.SaveCache(Key(1), "int max", std::numeric_limits<int32_t>::max());
    cache.SaveCache(Key(2), "int64 max", std::numeric_limits<int64_t>::max());
    EXPECT_EQ(cache.ReadCache(Key(1)), "int max\n");
    EXPECT_EQ(cache.ReadCache(Key(2)), "int64 max\n");
    EXPECT_EQ(cache.cacheFileDic()[0].second, int64_t{std::numeric_limits<int32_t>::max()} + clock->seconds);
    SimpleCache& reloaded = Reload();
    EXPECT_EQ(reloaded.ReadCache(Key(1)), "int max\n");
    EXPECT_EQ(reloaded.ReadCache(Key(2)), "int64 max\n");
}

TEST_F(SimpleCacheTest, EmptyDataIsIndexedWithoutAFile) {
    SimpleCache& cache = SimpleCache::Instance();
    cache.SaveCache(Key(1), "");
    EXPECT_EQ(cache.cacheFileDic().size(), 1u);
    EXPECT_FALSE(fs::exists(cache.EntryPath(Key(1))));
    EXPECT_EQ(cache.ReadCache(Key(1)), std::nullopt);
}

TEST_F(SimpleCacheTest, ClearForgetsTheKeyAndDeletesTheFile) {
    SimpleCache& cache = SimpleCache::Instance();
    cache.SaveCache(Key(1), "one");
    cache.SaveCache(Key(2), "two");
    EXPECT_TRUE(cache.ClearCache(Key(1)));
    EXPECT_FALSE(fs::exists(cache.EntryPath(Key(1))));
    EXPECT_EQ(cache.ReadCache(Key(1)), std::nullopt);
    EXPECT_TRUE(cache.ClearCache(Key(3)));  // unknown: nothing to do
    // The index on disk changes only at the next save.
    EXPECT_EQ(Reload().cacheFileDic().size(), 2u);
}

TEST_F(SimpleCacheTest, KeysOtherThanAnMd5AreRefused) {
    SimpleCache& cache = SimpleCache::Instance();
    const std::vector<std::string> bad = {
        "", "../../../../tmp/evil", std::string(31, 'a'), std::string(33, 'a'),
        "0123456789ABCDEF0123456789abcdef", "0123456789abcdef0123456789abcdeg", std::string(32, '/'),
    };
    for (const std::string& key : bad) {
        SCOPED_TRACE(key);
        cache.SaveCache(key, "data");
        EXPECT_EQ(cache.ReadCache(key), std::nullopt);
        EXPECT_FALSE(cache.ClearCache(key));
    }
    EXPECT_TRUE(cache.cacheFileDic().empty());
    EXPECT_FALSE(fs::exists(folder_.Path() + "/HttpCache"));
    EXPECT_TRUE(log.Contains("refused a key", engine::LogLevel::Error));
}

TEST_F(SimpleCacheTest, SaveAndReloadKeepEveryEntryInOrder) {
    SimpleCache& cache = SimpleCache::Instance();
    for (int i = 0; i < 20; ++i) cache.SaveCache(Key(i), "v" + std::to_string(i), 100 + (i % 3));
    cache.SaveCache(Key(4), "again", 50);  // moves to the end
    const SimpleCache::Entries saved = cache.cacheFileDic();
    ASSERT_EQ(saved.size(), 20u);
    EXPECT_EQ(saved.back().first, Key(4));
    EXPECT_EQ(Reload().cacheFileDic(), saved);
    EXPECT_EQ(SimpleCache::Instance().ReadCache(Key(4)), "again\n");
}

TEST_F(SimpleCacheTest, SaveWithMoreThanAThousandDropsTheEarliestExpiryFirstEntered) {
    SimpleCache::Entries entries;
    for (int i = 0; i < 1001; ++i) entries.emplace_back(Key(i), clock->seconds + 10000);
    entries[9].second = clock->seconds + 100;  // the tie: 5 was entered first
    entries[5].second = clock->seconds + 100;
    WriteIndex(SimpleCache::WriteIndex(entries));
    std::ofstream(folder_.Path() + "/HttpCache/" + CorvaUtil::Base64Encode(Key(5))) << "five\n";
    SimpleCache& cache = Reload();
    ASSERT_EQ(cache.cacheFileDic().size(), 1001u);

    cache.SaveCache(Key(5000), "new");
    ASSERT_EQ(cache.cacheFileDic().size(), 1001u);
    auto has = [&](const std::string& key) {
        for (const auto& e : cache.cacheFileDic()) {
            if (e.first == key) return true;
        }
        return false;
    };
    EXPECT_FALSE(has(Key(5)));
    EXPECT_TRUE(has(Key(9)));
    EXPECT_TRUE(has(Key(5000)));
    EXPECT_FALSE(fs::exists(cache.EntryPath(Key(5))));
    cache.SaveCache(Key(5001), "newer");
    EXPECT_FALSE(has(Key(9)));  // the next earliest
    EXPECT_EQ(cache.cacheFileDic().size(), 1001u);
}

TEST_F(SimpleCacheTest, AThousandHeldMakesNoRoom) {
    SimpleCache::Entries entries;
    for (int i = 0; i < 1000; ++i) entries.emplace_back(Key(i), clock->seconds + 10 + i);
    WriteIndex(SimpleCache::WriteIndex(entries));
    SimpleCache& cache = Reload();
    cache.SaveCache(Key(5000), "new");
    EXPECT_EQ(cache.cacheFileDic().size(), 1001u);
    EXPECT_EQ(cache.cacheFileDic().front().first, Key(0));
}

TEST_F(SimpleCacheTest, IndexBytesFollowTheFormat) {
    const std::string key = Key(1);
    std::string expected;
    expected += '\x02';
    expected += std::string("\x01\x00\x00\x00", 4);
    expected += '\x06';
    expected += "caches";
    expected += '\x02';
    expected += std::string("\x01\x00\x00\x00", 4);
    expected += '\x20';
    expected += key;
    expected += '\x04';
    const double value = 1700000000.0;
    char raw[8];
    std::memcpy(raw, &value, 8);
    expected += std::string(raw, 8);
    EXPECT_EQ(SimpleCache::WriteIndex({{key, 1700000000}}), expected);
    // A long name takes a two-byte length.
    const std::string longName(200, 'n');
    std::string two;
    two += '\x02';
    two += std::string("\x01\x00\x00\x00", 4);
    two += "\xc8\x01";
    two += longName;
    two += '\x04';
    two += std::string(raw, 8);
    std::string error;
    auto parsed = SimpleCache::ParseIndex(two, &error);
    ASSERT_FALSE(parsed.has_value());  // no "caches" member
    EXPECT_EQ(error, "no \"caches\" member");
}

TEST_F(SimpleCacheTest, DamagedIndexGivesAnEmptyCache) {
    const std::string good = SimpleCache::WriteIndex({{Key(1), 2000000000}, {Key(2), 2000000001}});
    ASSERT_EQ(SimpleCache::ParseIndex(good)->size(), 2u);
    auto withByte = [&](std::size_t at, std::string bytes) {
        std::string copy = good;
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    auto number = [](double v) {
        char raw[8];
        std::memcpy(raw, &v, 8);
        return std::string(raw, 8);
    };
    // Offsets: root tag 0, root count 1..4, name length 5, "caches" 6..11, caches tag 12, count 13..16,
    // first key length 17, key 18..49, tag 50, number 51..58.
    struct Row {
        const char* name;
        std::string bytes;
    };
    std::vector<Row> rows = {
        {"empty file", ""},
        {"root a number", std::string("\x04", 1) + number(1.0)},
        {"negative root count", withByte(1, "\xff\xff\xff\xff")},
        {"oversized caches count", withByte(13, "\xff\xff\xff\x7f")},
        {"count one past the members", withByte(13, "\x03")},
        {"unknown tag", withByte(50, "\x03")},
        {"not a number: NaN", withByte(51, number(std::nan("")))},
        {"not a number: infinity", withByte(51, number(std::numeric_limits<double>::infinity()))},
        {"name length past the end", withByte(17, "\x7f")},
        {"name length over 5 bytes", good.substr(0, 17) + std::string("\x80\x80\x80\x80\x80\x01", 6) + good.substr(18)},
        {"name length too big in 5 bytes", good.substr(0, 17) + std::string("\xff\xff\xff\xff\x7f", 5) + good.substr(18)},
        {"caches a number", good.substr(0, 12) + std::string("\x04", 1) + number(5.0)},
    };
    for (std::size_t cut = 0; cut < good.size(); ++cut) rows.push_back({"truncated", good.substr(0, cut)});
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " (" + std::to_string(row.bytes.size()) + " bytes)");
        log.Clear();
        WriteIndex(row.bytes);
        SimpleCache& cache = Reload();
        EXPECT_TRUE(cache.cacheFileDic().empty());
        EXPECT_TRUE(log.Contains("damaged index", engine::LogLevel::Error));
        EXPECT_EQ(cache.ReadCache(Key(1)), std::nullopt);
    }
    // Deep nesting is refused, not recursed into without end.
    std::string deep;
    for (int i = 0; i < 10000; ++i) deep += std::string("\x02\x01\x00\x00\x00\x01n", 7);
    EXPECT_FALSE(SimpleCache::ParseIndex(deep).has_value());
}

TEST_F(SimpleCacheTest, BadEntriesAreDroppedAndARepeatedKeyKeepsTheLast) {
    auto number = [](double v) {
        char raw[8];
        std::memcpy(raw, &v, 8);
        return std::string(raw, 8);
    };
    auto member = [&](const std::string& name, double value) {
        return std::string(1, static_cast<char>(name.size())) + name + "\x04" + number(value);
    };
    std::string bytes = std::string("\x02\x01\x00\x00\x00", 5) + "\x06" + "caches" + std::string("\x02\x05\x00\x00\x00", 5);
    bytes += member(Key(1), 100.9);
    bytes += member("../../etc/passwd", 100);
    bytes += std::string(1, '\x20') + Key(3) + std::string("\x02\x00\x00\x00\x00", 5);  // an object, not a number
    bytes += member(Key(2), 200);
    bytes += member(Key(1), 300);
    bytes += "trailing bytes are ignored";
    auto parsed = SimpleCache::ParseIndex(bytes);
    ASSERT_TRUE(parsed.has_value());
    const SimpleCache::Entries expected = {{Key(2), 200}, {Key(1), 300}};
    EXPECT_EQ(*parsed, expected);
    // A number cut to a whole one.
    bytes = std::string("\x02\x01\x00\x00\x00", 5) + "\x06" + "caches" + std::string("\x02\x01\x00\x00\x00", 5) +
            member(Key(1), 100.9);
    EXPECT_EQ(SimpleCache::ParseIndex(bytes)->at(0).second, 100);
}

TEST_F(SimpleCacheTest, AFailedSaveLeavesTheOldIndex) {
    SimpleCache& cache = SimpleCache::Instance();
    cache.SaveCache(Key(1), "one");
    const std::string before = ReadFile(IndexPath());
    ASSERT_FALSE(before.empty());
    // The replacement is written beside the index and renamed over it: block the temporary file and
    // the old index must stay as it was.
    fs::create_directories(IndexPath() + ".tmp");
    cache.SaveCache(Key(2), "two");
    EXPECT_TRUE(log.Contains("cannot write the index", engine::LogLevel::Error));
    EXPECT_EQ(ReadFile(IndexPath()), before);
    EXPECT_EQ(Reload().cacheFileDic().size(), 1u);
}

}  // namespace
