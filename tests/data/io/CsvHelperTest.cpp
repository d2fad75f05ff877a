/*
 * Pins down the CSV reader's grammar and conversions by parsing short texts into rows and looking
 * at both the rows and the log. A header name selects a member through the row's CsvTable, and the
 * cell below it is converted to that member's type. A cell that cannot be converted gives the
 * type's zero value and one logged error, while the row is kept. The log is therefore part of the
 * expected result, and captures are opened before the read.
 */
#include "data/io/CsvHelper.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/data/db/TestRows.h"

enum class CsvFaction { Human = 1, Orc = 2, Elves = 3 };  // no value 0
// A specialization must be declared in a namespace that encloses its template, so it cannot move
// into the unnamed namespace below; the enum it names stands out here with it.
template <>
struct EnumNames<CsvFaction> {
    static constexpr std::pair<std::string_view, CsvFaction> VALUES[] = {
        {"Human", CsvFaction::Human}, {"Orc", CsvFaction::Orc}, {"Elves", CsvFaction::Elves}};
};

namespace {

// One member for each kind of conversion. The initial values matter: a member without a column
// keeps its own, whereas a mapped but empty cell overwrites it with the type's default.
struct CsvRow {
    int Id = 0;
    std::string Name;
    CsvFaction Faction = CsvFaction::Human;
    float Ratio = 0.f;
    bool Flag = false;
    char Letter = 0;
    int64_t Big = 0;
    uint8_t Small = 0;
    int Count = 7;  // no column in most files: keeps this
    std::vector<int> Nums;
    std::vector<std::string> Tags;

    static const CsvFields<CsvRow>& CsvTable() {
        // Alias belongs to the Field just before it, so a header "Amount" fills Count.
        static const CsvFields<CsvRow> fields = CsvFields<CsvRow>()
                                                    .Field("Id", &CsvRow::Id)
                                                    .Field("Name", &CsvRow::Name)
                                                    .Field("Faction", &CsvRow::Faction)
                                                    .Field("Ratio", &CsvRow::Ratio)
                                                    .Field("Flag", &CsvRow::Flag)
                                                    .Field("Letter", &CsvRow::Letter)
                                                    .Field("Big", &CsvRow::Big)
                                                    .Field("Small", &CsvRow::Small)
                                                    .Field("Count", &CsvRow::Count)
                                                    .Alias("Amount")
                                                    .Field("Nums", &CsvRow::Nums)
                                                    .Field("Tags", &CsvRow::Tags);
        return fields;
    }
};

using Rows = std::vector<CsvRow>;

// Comparing whole vectors checks the number and order of rows as well as the values.
std::vector<std::string> Names(const Rows& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.Name);
    return out;
}
std::vector<int> Ids(const Rows& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r.Id);
    return out;
}

// The reader's grammar, one file per row: what it reads and how many conversion errors it logs.
TEST(CsvHelperTest, GrammarTable) {
    struct Case {
        const char* name;
        std::string content;
        int errors;
        // Runs right after its own read, because LastFileTitleNote speaks of the latest file only.
        std::function<void(const Rows&)> check;
    };
    const Case cases[] = {
        {"title notes and a note in the middle", "#title\n\"#quoted title\nId,Name\n1,a\n#skipped\n\"#skipped too\n2,b", 0,
         [](const Rows& r) {
             // Lines starting with # or with a quote and # are skipped above the header and
             // between rows alike.
             EXPECT_EQ(Ids(r), (std::vector<int>{1, 2}));
             EXPECT_EQ(Names(r), (std::vector<std::string>{"a", "b"}));
             // Set but empty here; the next case but one, which has no note lines, expects no
             // value.
             ASSERT_TRUE(CsvHelper::LastFileTitleNote().has_value());
             EXPECT_TRUE(CsvHelper::LastFileTitleNote()->empty());
         }},
        {"bare comma maps both", "Id,Name\n1,a", 0, [](const Rows& r) { EXPECT_EQ(Names(r), std::vector<std::string>{"a"}); }},
        {"blank after comma maps only the first", "Id, Name\n1,a", 0,
         [](const Rows& r) {
             // The header cell " Name" keeps its blank and matches no field, so Name stays empty.
             EXPECT_EQ(Ids(r), std::vector<int>{1});
             EXPECT_EQ(Names(r), std::vector<std::string>{""});
             EXPECT_FALSE(CsvHelper::LastFileTitleNote().has_value());
         }},
        {"unknown column ignored, unmapped member keeps its value", "Id,Unknown\n4,zz", 0,
         [](const Rows& r) {
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0].Id, 4);
             EXPECT_EQ(r[0].Count, 7);
         }},
        {"alias header name", "Amount\n12", 0, [](const Rows& r) { EXPECT_EQ(r.at(0).Count, 12); }},
        {"doubled quote", "Id,Name\n1,\"a\"\"b\"", 0, [](const Rows& r) { EXPECT_EQ(Names(r), std::vector<std::string>{"a\"b"}); }},
        {"comma inside quotes", "Name,Id\n\"x,y\",3", 0,
         [](const Rows& r) {
             // Columns are found by header name, so their order in the file is free.
             EXPECT_EQ(Names(r), std::vector<std::string>{"x,y"});
             EXPECT_EQ(Ids(r), std::vector<int>{3});
         }},
        {"quote in the middle of an unquoted cell", "Name\nab\"c", 0,
         [](const Rows& r) { EXPECT_EQ(Names(r), std::vector<std::string>{"ab\"c"}); }},
        {"blanks around a cell", "Id,Name\n 12 , 12 ", 0,
         [](const Rows& r) {
             // Blanks are trimmed for text members as well as for numbers.
             EXPECT_EQ(Ids(r), std::vector<int>{12});
             EXPECT_EQ(Names(r), std::vector<std::string>{"12"});
         }},
        {"empty cells give defaults, even an enum without 0", "Id,Name,Faction,Flag\n,,,", 0,
         [](const Rows& r) {
             // A line of nothing but commas is still a row. Faction becomes 0 and not its initial
             // Human, although the enum has no such value, and no error is logged.
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0].Id, 0);
             EXPECT_EQ(r[0].Name, "");
             EXPECT_EQ(static_cast<int>(r[0].Faction), 0);
             EXPECT_FALSE(r[0].Flag);
         }},
        {"enum by name in any case or by number", "Faction\norc\nELVES\n3\n1", 0,
         [](const Rows& r) {
             // The cells "3" and "1" are taken as the enum's numeric values, Elves and Human.
             ASSERT_EQ(r.size(), 4u);
             EXPECT_EQ(r[0].Faction, CsvFaction::Orc);
             EXPECT_EQ(r[1].Faction, CsvFaction::Elves);
             EXPECT_EQ(r[2].Faction, CsvFaction::Elves);
             EXPECT_EQ(r[3].Faction, CsvFaction::Human);
         }},
        {"escaped comma in a text member", "Name\n\"a\\,b\"", 0, [](const Rows& r) { EXPECT_EQ(Names(r), std::vector<std::string>{"a,b"}); }},
        {"cells beyond the header ignored", "Id\n1,2,3", 0, [](const Rows& r) { EXPECT_EQ(Ids(r), std::vector<int>{1}); }},
        {"CR LF line ends", "Id,Name\r\n1,a\r\n2,\"q,r\"\r\n", 0,
         [](const Rows& r) {
             // No carriage return is left on "a" or after the closing quote, and the final line
             // end adds no row.
             EXPECT_EQ(Ids(r), (std::vector<int>{1, 2}));
             EXPECT_EQ(Names(r), (std::vector<std::string>{"a", "q,r"}));
         }},
        {"empty trailing lines are no rows", "Id\n1\n\n\n", 0, [](const Rows& r) { EXPECT_EQ(Ids(r), std::vector<int>{1}); }},
        {"header only, no line break", "Id,Name", 0, [](const Rows& r) { EXPECT_TRUE(r.empty()); }},
        {"empty text", "", 0, [](const Rows& r) { EXPECT_TRUE(r.empty()); }},
        {"byte order mark", "\xEF\xBB\xBFId\n5", 0, [](const Rows& r) { EXPECT_EQ(Ids(r), std::vector<int>{5}); }},
        {"malformed integers give 0 and are logged", "Id\nabc\n1.5\n+8\n-3", 2,
         [](const Rows& r) { EXPECT_EQ(Ids(r), (std::vector<int>{0, 0, 8, -3})); }},
        {"overflow is a failed conversion", "Id,Big,Small\n99999999999,99999999999,300", 2,
         [](const Rows& r) {
             // 99999999999 is above the int limit of 2147483647 but fits in 64 bits, and 300 is
             // above the 255 of a uint8_t. That makes two errors, with 0 in Id and Small.
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0].Id, 0);
             EXPECT_EQ(r[0].Big, 99999999999LL);
             EXPECT_EQ(r[0].Small, 0);
         }},
        {"reals use a point, never the locale", "Ratio\n1.5\n\"1,5\"\n-2e-1\n1e99", 2,
         [](const Rows& r) {
             // The quotes keep "1,5" in one cell, yet the comma is no decimal point. 1e99 is
             // beyond the range of a float. Both give 0 and an error.
             ASSERT_EQ(r.size(), 4u);
             EXPECT_FLOAT_EQ(r[0].Ratio, 1.5f);
             EXPECT_FLOAT_EQ(r[1].Ratio, 0.f);
             EXPECT_FLOAT_EQ(r[2].Ratio, -0.2f);
             EXPECT_FLOAT_EQ(r[3].Ratio, 0.f);
         }},
        {"bools and chars", "Flag,Letter\nTRUE,x\nfalse,xy\nyes,", 2,
         [](const Rows& r) {
             // "xy" is too long for a char and "yes" is no bool, which makes the two errors. The
             // empty Letter in the last row logs nothing.
             ASSERT_EQ(r.size(), 3u);
             EXPECT_TRUE(r[0].Flag);
             EXPECT_EQ(r[0].Letter, 'x');
             EXPECT_EQ(r[1].Letter, 0);
             EXPECT_FALSE(r[2].Flag);
         }},
        {"unknown enum name", "Faction\nDwarf", 1, [](const Rows& r) { EXPECT_EQ(static_cast<int>(r.at(0).Faction), 0); }},
        {"array cells", "Nums,Tags\n\"1, 2,3\",\"a\\,b,c\"\n\"4,x,6\",\n,solo", 1,
         [](const Rows& r) {
             // A list cell is quoted as a whole and then split at its commas, except those after a
             // backslash. A bad item becomes 0 and keeps its place, so "4,x,6" still has three
             // items.
             ASSERT_EQ(r.size(), 3u);
             EXPECT_EQ(r[0].Nums, (std::vector<int>{1, 2, 3}));
             EXPECT_EQ(r[0].Tags, (std::vector<std::string>{"a,b", "c"}));
             EXPECT_EQ(r[1].Nums, (std::vector<int>{4, 0, 6}));
             // An empty cell is one empty piece: one item of the type's default.
             EXPECT_EQ(r[1].Tags, std::vector<std::string>{""});
             EXPECT_EQ(r[2].Nums, std::vector<int>{0});
             EXPECT_EQ(r[2].Tags, std::vector<std::string>{"solo"});
         }},
        {"quoted cell left open is dropped", "Id,Name,Count\n1,\"open,2", 0,
         [](const Rows& r) {
             // The open quote swallows the rest of the text, comma included. Neither Name nor
             // Count receives a cell, so both keep their initial values.
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0].Id, 1);
             EXPECT_EQ(r[0].Name, "");
             EXPECT_EQ(r[0].Count, 7);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so errors of earlier cases are not counted.
        engine::LogCapture log;
        const Rows rows = CsvHelper::ReadContent<CsvRow>(c.content, '#');
        c.check(rows);
        int errors = 0;
        // The comparison adds 1 for an Error line and 0 for any other level.
        for (const auto& line : log.Lines()) errors += line.level == engine::LogLevel::Error;
        EXPECT_EQ(errors, c.errors);
    }
}

TEST(CsvHelperTest, FailedConversionLogsTypeTextAndError) {
    engine::LogCapture log;
    CsvHelper::ReadContent<CsvRow>("Id\n  4x ", '#');
    ASSERT_EQ(log.Lines().size(), 1u);
    // rfind with position 0 tests for a prefix: the type, then the trimmed cell, each on its own
    // line. The wording after that is left open.
    EXPECT_EQ(log.Lines()[0].text.rfind("int\n4x\n", 0), 0u) << log.Lines()[0].text;
}

TEST(CsvHelperTest, RowsDeclaredByTheirTableColumnsReadThroughThem) {
    engine::LogCapture log;
    // TestItem gets its CSV fields from the same column list as its table, and "ice" is matched
    // without regard to case.
    const auto rows = CsvHelper::ReadContent<TestItem>("Id,Name,Count,Ratio,Flag,Kind,Big\n7,\"Sword, big\",3,0.5,true,ice,12\n", '#');
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id, 7);
    EXPECT_EQ(rows[0].Name, "Sword, big");
    EXPECT_EQ(rows[0].Count, 3);
    EXPECT_FLOAT_EQ(rows[0].Ratio, 0.5f);
    EXPECT_TRUE(rows[0].Flag);
    EXPECT_EQ(rows[0].Kind, TestKind::Ice);
    EXPECT_EQ(rows[0].Big, 12);
    EXPECT_TRUE(log.Lines().empty());
    // Name belongs to the base and SpecialId to the derived row; both are found through the
    // inherited list.
    const auto derived = CsvHelper::ReadContent<TestSpecialItem>("Name,SpecialId\nx,9", '#');
    ASSERT_EQ(derived.size(), 1u);
    EXPECT_EQ(derived[0].Name, "x");
    EXPECT_EQ(derived[0].SpecialId, 9);
}

TEST(CsvHelperTest, PlainLineSplitter) {
    // This splitter gives quotes no meaning, so "a,b" falls into two cells that keep their quote
    // marks. CR LF counts as one break and a lone CR as another. The text after the final line
    // feed is a fourth line with one empty cell, unlike in ReadContent, where it is no row.
    const auto lines = CsvHelper::ReadLines("1-3,,2-1\r\n\"a,b\"\rx\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"1-3", "", "2-1"}));
    EXPECT_EQ(lines[1], (std::vector<std::string>{"\"a", "b\""}));
    EXPECT_EQ(lines[2], (std::vector<std::string>{"x"}));
    EXPECT_EQ(lines[3], (std::vector<std::string>{""}));
}

TEST(CsvHelperTest, ReadFileMissingIsLoggedAndEmpty) {
    engine::LogCapture log;
    // A missing file gives no rows, just as an empty one does; only the logged error tells them
    // apart.
    EXPECT_TRUE(CsvHelper::ReadFile<CsvRow>("/nonexistent/file.csv").empty());
    EXPECT_TRUE(log.Contains("No such csv file: /nonexistent/file.csv", engine::LogLevel::Error));
}

}  // namespace
