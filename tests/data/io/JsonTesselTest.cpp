/*
 * Exercises the reading and writing of typed objects as JSON text, as a file and as a resource
 * found under a root folder. Two small structs play the part of configuration data; their
 * defaulted equality lets a whole object be compared after a round trip. Each read answers with an
 * optional, which the tests expect to be empty for absent or bad input, without an exception.
 */
#include "data/io/JsonTessel.h"

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "tests/data/DataTestFolder.h"

namespace {

struct ChapterEntry {
    int Id = 0;
    int Count = 0;
    bool operator==(const ChapterEntry&) const = default;
};
// The WITH_DEFAULT form keeps the value of a default-constructed object when a key is missing,
// where the plain form would throw. An entry with only "Id": 9 therefore reads as {9, 0}.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChapterEntry, Id, Count)

struct LevelConfigLike {
    std::vector<ChapterEntry> Chapters;
    std::string Title = "untitled";
    // In JSON this is a list of Key and Value pairs, as the text of the first test shows.
    JsonKeyMap<int, ChapterEntry> Enemies;
    bool operator==(const LevelConfigLike&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelConfigLike, Chapters, Title, Enemies)

TEST(JsonTesselTest, ParsesObjectsListsAndKeyMaps) {
    auto config = JsonTessel::ParseJsonText<LevelConfigLike>(
        R"({"Chapters":[{"Id":1,"Count":20},{"Id":2,"Count":30}],"Enemies":[{"Key":4,"Value":{"Id":9}}]})");
    ASSERT_TRUE(config.has_value());
    ASSERT_EQ(config->Chapters.size(), 2u);
    EXPECT_EQ(config->Chapters[1], (ChapterEntry{2, 30}));
    EXPECT_EQ(config->Title, "untitled");  // missing member keeps its default
    ASSERT_EQ(config->Enemies.count(4), 1u);
    EXPECT_EQ(config->Enemies.at(4).Id, 9);
}

TEST(JsonTesselTest, NothingToReadAndBadTextGiveNoValueWithoutThrowing) {
    struct Case {
        const char* text;
        bool logged;
    };
    // Empty text counts as nothing to read and stays silent. Text that is cut off or has the wrong
    // shape must log an error.
    const Case cases[] = {
        {"", false},
        {"{\"Chapters\": [", true},
        {"{\"Chapters\": 5}", true},
        {"{\"Enemies\": {\"4\": 1}}", true},
        {"[1,2]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so that an error from an earlier case cannot satisfy this
        // one.
        engine::LogCapture log;
        std::optional<LevelConfigLike> parsed;
        EXPECT_NO_THROW(parsed = JsonTessel::ParseJsonText<LevelConfigLike>(c.text));
        EXPECT_FALSE(parsed.has_value());
        EXPECT_EQ(log.Contains("JSON text not read", engine::LogLevel::Error), c.logged);
    }
}

TEST(JsonTesselTest, SaveThenParseFileGivesAnEqualObject) {
    DataTestFolder folder;
    const std::string path = folder.File("PlayerData.json");
    EXPECT_FALSE(JsonTessel::ParseJsonFile<LevelConfigLike>(path).has_value());
    LevelConfigLike config;
    config.Chapters = {{1, 20}, {2, 30}};
    config.Title = "with \"quotes\"";
    config.Enemies[3] = {7, 1};
    const std::string text = JsonTessel::SaveJsonFile(path, config, false);
    ASSERT_FALSE(text.empty());
    // The file ends with a newline that the returned text does not have.
    EXPECT_EQ(engine::AtomicFile::Read(path).bytes, text + "\n");
    EXPECT_NE(text.find("\n  "), std::string::npos);  // indented
    EXPECT_NE(text.find("\"Key\": 3"), std::string::npos);
    // An empty optional never equals an object, so this one comparison checks both that the read
    // succeeded and what it gave.
    EXPECT_EQ(JsonTessel::ParseJsonFile<LevelConfigLike>(path), config);

    const std::string compact = JsonTessel::ConvertToJson(config, true);
    EXPECT_EQ(compact.find('\n'), std::string::npos);
    EXPECT_EQ(compact.find(": "), std::string::npos);
    EXPECT_EQ(JsonTessel::ParseJsonText<LevelConfigLike>(compact), config);
}

TEST(JsonTesselTest, PackagedResources) {
    DataTestFolder folder;
    ASSERT_TRUE(engine::AtomicFile::MakeFolders(folder.File("Config")));
    ASSERT_TRUE(engine::AtomicFile::Write(folder.File("Config/ChapterConfig.json"), R"({"Chapters":[{"Id":1,"Count":5}]})"));
    engine::Resources::SetRoot(folder.Path());
    auto config = JsonTessel::ParseJsonFromRes<LevelConfigLike>("Config/ChapterConfig");
    EXPECT_FALSE(JsonTessel::ParseJsonFromRes<LevelConfigLike>("Config/Missing").has_value());
    // The root is shared by the whole process, so it is put back before an ASSERT can leave the
    // test early.
    engine::Resources::SetRoot({});
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->Chapters, (std::vector<ChapterEntry>{{1, 5}}));
}

}  // namespace
