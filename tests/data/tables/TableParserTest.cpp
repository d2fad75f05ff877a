/*
 * Checks how comma-separated text becomes typed rows, from the splitting of one line into cells up
 * to tables loaded by name. ParsedRow supplies the table of named fields, and the Parse helper
 * turns text into rows while expecting the read as a whole to succeed. Two kinds of failure are
 * kept apart: a broken quote leaves the result without a value, whereas a cell that does not fit
 * its type is logged and its row is still returned. Starting values such as -1 and "unset" differ
 * from the type defaults, so a test can tell a skipped member from an emptied one.
 */
#include "data/tables/TableParser.h"

#include <gtest/gtest.h>

#include "data/tables/ImportCsv.h"
#include "engine/core/Log.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

enum class Mood { Calm = 0, Angry = 1 };

struct ParsedRow {
    int Id = -1;
    std::string Name = "unset";
    bool Flag = false;
    float Speed = 0;
    short Small = 0;
    Mood Feel = Mood::Calm;
    glm::vec2 Point{0};
    std::vector<int> Ids;
    std::vector<glm::vec3> Path;
    std::map<int, int> Drops;
    std::map<std::string, float> Rates;

    // Built once on first use and shared by later calls. The order of the Field calls matters:
    // when the header matches no member, columns are assigned in this order, so a new field
    // belongs at the end unless the expectations for unnamed columns change too.
    static const ParserFields<ParsedRow>& ParserTable() {
        static const ParserFields<ParsedRow> fields = ParserFields<ParsedRow>()
                                                          .Field("Id", &ParsedRow::Id)
                                                          .Field("Name", &ParsedRow::Name)
                                                          .Field("Flag", &ParsedRow::Flag)
                                                          .Field("Speed", &ParsedRow::Speed)
                                                          .Field("Small", &ParsedRow::Small)
                                                          .Field("Mood", &ParsedRow::Feel)
                                                          .Field("Point", &ParsedRow::Point)
                                                          .Field("Ids", &ParsedRow::Ids)
                                                          .Field("Path", &ParsedRow::Path)
                                                          .Field("Drops", &ParsedRow::Drops)
                                                          .Field("Rates", &ParsedRow::Rates);
        return fields;
    }
};

}  // namespace

// The unnamed namespace is closed before this and reopened after it, because a specialization must
// be declared in a namespace that encloses the primary template.
template <>
struct EnumNames<Mood> {
    static constexpr std::pair<std::string_view, Mood> VALUES[] = {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}};
};

namespace {

// A failed read is recorded without stopping the test and yields an empty vector, so callers check
// the size before they index.
std::vector<ParsedRow> Parse(const std::string& text) {
    auto rows = TableParser::ParseText<ParsedRow>(text);
    EXPECT_TRUE(rows.has_value());
    return rows.value_or(std::vector<ParsedRow>{});
}

TEST(TableParserTest, CellsFollowTheQuotingRules) {
    // A quote has meaning only at the start of a cell: x"y keeps its quote as text, while a
    // doubled quote inside a quoted cell gives one. Spaces are kept, a trailing comma adds an
    // empty cell, and an empty line is one empty cell.
    const struct {
        const char* line;
        std::vector<std::string> cells;
    } cases[] = {
        {"a,\"b,c\",d", {"a", "b,c", "d"}},
        {"a,\"b\"\"c\",d", {"a", "b\"c", "d"}},
        {"a,b,", {"a", "b", ""}},
        {"a, b ,x\"y", {"a", " b ", "x\"y"}},
        {"\"open, never closed", {"open, never closed"}},
        {"\"closed at the end\"", {"closed at the end"}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        auto cells = TableParser::ParseLine(c.line, error);
        ASSERT_TRUE(cells.has_value()) << error;
        EXPECT_EQ(*cells, c.cells);
    }
    // Text straight after a closing quote is an error. Counted from zero, that closing quote is
    // character 4 of the line, which is the position the message has to name.
    std::string error;
    EXPECT_FALSE(TableParser::ParseLine("a,\"b\"c", error).has_value());
    EXPECT_NE(error.find("[4]"), std::string::npos) << error;
    engine::LogCapture log;
    EXPECT_FALSE(TableParser::ParseText<ParsedRow>("Id,Name\n1,ok\n2,\"b\"c\n").has_value());  // the whole read fails
}

TEST(TableParserTest, ValuesOfEveryMemberKind) {
    // Lists are quoted so that their commas do not split the cell; a bar separates vectors or
    // key-value pairs. Underscores in hex are ignored, so 0x1F_FF is 8191 and 0xA_0 is 160. Flag 2
    // counts as true, Mood accepts a number as well as a name, the blank line makes no row, and
    // the empty item in "3,,4" is dropped.
    const auto rows = Parse(
        "Id,Name,Flag,Speed,Small,Mood,Point,Ids,Path,Drops,Rates\r\n"
        "0x1F_FF,Ash,2,1.5,-7,Angry,\"1,2\",\"0x10,0xA_0\",\"1,2,3|4,5,6\",\"1,10|2,20\",\"a,0.5|b,2\"\r\n"
        "\r\n"
        "12,null,0,,,1,,\"3,,4\",,,\n");
    ASSERT_EQ(rows.size(), 2u);
    const ParsedRow& a = rows[0];
    EXPECT_EQ(a.Id, 8191);
    EXPECT_EQ(a.Name, "Ash");
    EXPECT_TRUE(a.Flag);
    EXPECT_FLOAT_EQ(a.Speed, 1.5f);
    EXPECT_EQ(a.Small, -7);
    EXPECT_EQ(a.Feel, Mood::Angry);
    EXPECT_EQ(a.Point, glm::vec2(1, 2));
    EXPECT_EQ(a.Ids, (std::vector<int>{16, 160}));
    ASSERT_EQ(a.Path.size(), 2u);
    EXPECT_EQ(a.Path[1], glm::vec3(4, 5, 6));
    EXPECT_EQ(a.Drops, (std::map<int, int>{{1, 10}, {2, 20}}));
    EXPECT_EQ(a.Rates.at("b"), 2.f);
    const ParsedRow& b = rows[1];
    EXPECT_EQ(b.Id, 12);
    EXPECT_EQ(b.Name, "");  // null: the type's default, not the constructed "unset"
    EXPECT_FALSE(b.Flag);
    EXPECT_EQ(b.Point, glm::vec2(0));
    EXPECT_EQ(b.Feel, Mood::Angry);
    EXPECT_EQ(b.Ids, (std::vector<int>{3, 4}));
}

TEST(TableParserTest, BadCellsAreLoggedAndTheRowGoesOn) {
    // Near misses: the word true is no bool, one number is no vector, key 1 occurs twice, enum
    // names are case-sensitive, and a pair lacks its value.
    const struct {
        const char* header;
        const char* cell;
        const char* want;
    } cases[] = {{"Flag", "true", "bool"},          {"Id", "12x", "int"},     {"Point", "1", "Vector2"},
                 {"Drops", "1,2|1,3", "Dictionary<int,int>"}, {"Mood", "angry", "enum"}, {"Rates", "a", "Dictionary<string,float>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        engine::LogCapture log;
        // Quoting the bad cell keeps it in column 1 even when it holds commas, and the Name cell
        // behind it shows that parsing continued.
        const auto rows = Parse(std::string(c.header) + ",Name\n\"" + c.cell + "\",kept\n");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Name, "kept");
        EXPECT_TRUE(log.Contains(std::string("ParseError: Column=1 Name=") + c.header + " Want=" + c.want + " Get=" + c.cell,
                                 engine::LogLevel::Error));
    }
}

TEST(TableParserTest, HeaderMapsColumnsByNameOrElseByDeclarationOrder) {
    // Names that match no member: the columns fill the members in declaration order.
    auto rows = Parse("a,b,c\n5,Bolt,1\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id, 5);
    EXPECT_EQ(rows[0].Name, "Bolt");
    EXPECT_TRUE(rows[0].Flag);
    // An empty header name shifts the later names one column to the left of their cells.
    rows = Parse("Id,,Name\n5,x,Bolt\n");
    EXPECT_EQ(rows[0].Name, "x");
    // A short line leaves the missing members as constructed.
    rows = Parse("Id,Name,Speed\n9\n");
    EXPECT_EQ(rows[0].Id, 9);
    EXPECT_EQ(rows[0].Name, "unset");
    // A cell that is there but empty or null gives the type's default, not the constructed value.
    rows = Parse("Id,Name,Speed\n,NULL,\n");
    EXPECT_EQ(rows[0].Id, 0);
    EXPECT_EQ(rows[0].Name, "");
    // Empty text and a lone header are successful reads with no rows, since Parse also expects a
    // value here.
    EXPECT_TRUE(Parse("").empty());
    EXPECT_TRUE(Parse("Id,Name").empty());
}

class TableParserResourceTest : public GameDbFixture {};

TEST_F(TableParserResourceTest, ReadsPackagedTablesAndTheImportersAlternativeLoader) {
    WriteResource("csv/Monsters.csv", "Id,Name\n1,Imp\n2,Ghoul\n");
    auto rows = TableParser::Parse<ParsedRow>("Monsters");
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1].Name, "Ghoul");
    // The same table name is written in a second place with a different Id, so reading 3 proves
    // which of the two sources the importer used.
    WriteData("Monsters", "Id,Name\n3,Wisp\n");
    auto imported = ImportCsv::LoadCsv<ParsedRow>("CSV/Imports/Monsters");
    ASSERT_TRUE(imported.has_value());
    EXPECT_EQ(imported->front().Id, 3);
    engine::LogCapture log;
    EXPECT_FALSE(TableParser::Parse<ParsedRow>("Nothing").has_value());
    EXPECT_FALSE(ImportCsv::LoadCsv<ParsedRow>("CSV/Imports/Nothing").has_value());
    EXPECT_TRUE(log.Contains("No such csv file: CSV/Imports/Nothing", engine::LogLevel::Error));
}

}  // namespace
