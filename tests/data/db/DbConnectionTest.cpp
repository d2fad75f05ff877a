/*
 * Runs the database mapper against a real SQLite file opened with a key in a folder of the test's
 * own. SetUp opens the connection and creates the TestItem table, so a test body starts with one
 * empty table and creates others itself. Row classes describe their columns; the tests insert
 * rows, read them back through lists, conditions and a joined select, and compare. Later steps
 * often rest on keys that earlier inserts assigned, so statement order matters within a test.
 * Refusals are checked through the return value, LastError and the captured log.
 */
#include "data/db/DbConnection.h"

#include <gtest/gtest.h>

#include "data/db/JoinedSelect.h"
#include "data/db/Transaction.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "tests/data/DataTestFolder.h"
#include "tests/data/db/TestRows.h"

namespace {

class DbConnectionTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs on a connection
    // that did not open.
    void SetUp() override {
        ASSERT_TRUE(db.Open(folder.File("test.db"), "test-key"));
        ASSERT_TRUE(db.CreateTable<TestItem>());
    }
    TestItem Make(std::string name, int count) {
        TestItem item;
        item.Name = std::move(name);
        item.Count = count;
        return item;
    }

    // Members are destroyed in reverse order, so db goes before the folder that holds its file.
    // Keep folder declared first.
    DataTestFolder folder;
    DbConnection db;
};

TEST_F(DbConnectionTest, InsertAssignsKeysAndEveryValueRoundTrips) {
    // Texts that would break SQL if they were spliced into it.
    const std::string names[] = {"Robert'); DROP TABLE TestItem;--", "a \"quoted\", comma, text", "",
                                 "unicode: \xe7\x81\xab \xf0\x9f\x94\xa5"};
    std::vector<TestItem> written;
    // Each pass gives every column a different value. For i = 3 the row has Count 30, Ratio 3.5,
    // Flag true, Kind None (3 % 3 = 0) and Big 9000000003, which does not fit in 32 bits.
    for (int i = 0; i < 4; ++i) {
        TestItem item = Make(names[i], i * 10);
        item.Ratio = 0.5f + static_cast<float>(i);
        item.Flag = i % 2 == 1;
        item.Kind = static_cast<TestKind>(i % 3);
        item.Big = 9000000000LL + i;
        ASSERT_TRUE(db.Insert(item));
        // Insert writes the assigned key back into the item, which is why the copy into written is
        // taken only afterwards.
        EXPECT_EQ(item.Id, i + 1);
        written.push_back(item);
    }
    std::vector<TestItem> read = db.List<TestItem>();
    ASSERT_EQ(read.size(), 4u);
    // Comparing by index relies on List returning the rows in key order, here the same as
    // insertion order.
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].Id, written[i].Id);
        EXPECT_EQ(read[i].Name, written[i].Name);
        EXPECT_EQ(read[i].Count, written[i].Count);
        EXPECT_FLOAT_EQ(read[i].Ratio, written[i].Ratio);
        EXPECT_EQ(read[i].Flag, written[i].Flag);
        EXPECT_EQ(read[i].Kind, written[i].Kind);
        EXPECT_EQ(read[i].Big, written[i].Big);
    }

    read[1].Count = 77;
    read[1].Name = "it's \"renamed\", now";
    ASSERT_TRUE(db.Update(read[1]));
    EXPECT_EQ(db.Changes(), 1);
    // Deleting key 1 moves the updated row, key 2, to index 0 of the next list.
    ASSERT_TRUE(db.Delete(read[0]));
    read = db.List<TestItem>();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].Id, 2);
    EXPECT_EQ(read[0].Count, 77);
    EXPECT_EQ(read[0].Name, "it's \"renamed\", now");
}

TEST_F(DbConnectionTest, CreateTableAddsMissingColumnsIgnoringLetterCase) {
    // The older table is made by hand with "id" and "NAME". Both must be matched to Id and Name
    // despite the case, so only the other six columns are added, behind the existing ones and with
    // the old row kept.
    ASSERT_TRUE(db.Execute("CREATE TABLE TestSpecialItem(id INTEGER PRIMARY KEY AUTOINCREMENT, NAME TEXT)"));
    ASSERT_TRUE(db.Execute("INSERT INTO TestSpecialItem(NAME) VALUES(?)", {std::string("old row")}));
    ASSERT_TRUE(db.CreateTable<TestSpecialItem>());
    ASSERT_TRUE(db.CreateTable<TestSpecialItem>());  // a second time changes nothing
    const std::vector<std::string> columns = db.ColumnNames("TestSpecialItem");
    EXPECT_EQ(columns, (std::vector<std::string>{"id", "NAME", "Count", "Ratio", "Flag", "Kind", "Big", "SpecialId"}));

    std::vector<TestSpecialItem> rows = db.List<TestSpecialItem>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Name, "old row");
    EXPECT_EQ(rows[0].Count, 0);  // no value in the added column reads as the type's default
    EXPECT_EQ(rows[0].SpecialId, 0);
    rows[0].SpecialId = 9;
    rows[0].Count = 3;
    ASSERT_TRUE(db.Update(rows[0]));
    EXPECT_EQ(db.List<TestSpecialItem>()[0].SpecialId, 9);
}

TEST_F(DbConnectionTest, DropForgetsTheAutoIncrementCounter) {
    for (int i = 0; i < 3; ++i) {
        TestItem item = Make("x", i);
        ASSERT_TRUE(db.Insert(item));
    }
    // The row with the highest key is the one that matters: without AUTOINCREMENT, SQLite would
    // take the highest remaining key plus one and hand out 3 again.
    TestItem deleted = db.List<TestItem>().back();
    ASSERT_TRUE(db.Delete(deleted));
    TestItem next = Make("after delete", 0);
    ASSERT_TRUE(db.Insert(next));
    EXPECT_EQ(next.Id, 4);  // a deleted key is not reused

    ASSERT_TRUE(db.DropTable<TestItem>());
    EXPECT_FALSE(db.TableExists("TestItem"));
    ASSERT_TRUE(db.DropTable<TestItem>());  // already gone
    // The counter goes with the table, so the next key is 1 and not 5.
    ASSERT_TRUE(db.CreateTable<TestItem>());
    TestItem first = Make("first again", 0);
    ASSERT_TRUE(db.Insert(first));
    EXPECT_EQ(first.Id, 1);
}

TEST_F(DbConnectionTest, AssignedKeysAreWrittenAndDuplicatesFailCleanly) {
    ASSERT_TRUE(db.CreateTable<TestSlot>());
    TestSlot slot{42, 3};
    ASSERT_TRUE(db.Insert(slot));
    EXPECT_EQ(slot.Id, 42);
    // The capture has to exist before the failing insert, or the error line would not be in it.
    engine::LogCapture log;
    TestSlot duplicate{42, 5};
    EXPECT_FALSE(db.Insert(duplicate));
    EXPECT_NE(db.LastError().find("UNIQUE"), std::string::npos) << db.LastError();
    EXPECT_TRUE(log.Contains("TestSlot", engine::LogLevel::Error));
    // The connection goes on working after the failure.
    TestSlot other{7, 1};
    EXPECT_TRUE(db.Insert(other));
    const auto rows = db.List<TestSlot>();
    ASSERT_EQ(rows.size(), 2u);
    // Rows come back by key, 7 before 42, although 42 was inserted first. Position 3 in the second
    // row shows that the duplicate's 5 did not replace it.
    EXPECT_EQ(rows[0].Id, 7);
    EXPECT_EQ(rows[1].boardPosition, 3);
}

TEST_F(DbConnectionTest, ConditionsRunInTheDatabaseWithBoundValues) {
    // Keys follow insertion, so ids 1 to 5 have counts 5, 1, 5, 9, 3. Odd ids are Fire and even
    // ids are Ice, and id 4 has a name that looks like SQL.
    const int counts[] = {5, 1, 5, 9, 3};
    for (int i = 0; i < 5; ++i) {
        TestItem item = Make(i == 3 ? "1 OR 1=1" : "n" + std::to_string(i), counts[i]);
        item.Kind = i % 2 ? TestKind::Ice : TestKind::Fire;
        ASSERT_TRUE(db.Insert(item));
    }
    auto ids = [](const std::vector<TestItem>& rows) {
        std::vector<int> out;
        for (const auto& r : rows) out.push_back(r.Id);
        return out;
    };
    struct Case {
        const char* name;
        std::vector<TestItem> rows;
        std::vector<int> expected;
    };
    // The queries run while this array is built, before the loop. For "or / not", Count < 2 gives
    // id 2 and not (Count <= 5) gives id 4. Descending order puts 9 first (id 4), then the tie at
    // 5 as ids 1 and 3. The last case leaves out 9, sorts 1, 3, 5, 5 and keeps two: ids 2 and 5.
    const Case cases[] = {
        {"equal", db.List<TestItem>(Col("Count") == 5), {1, 3}},
        {"and", db.List<TestItem>(Col("count") >= 3 && Col("Kind") == TestKind::Fire), {1, 3, 5}},
        {"or / not", db.List<TestItem>(Col("Count") < 2 || !(Col("Count") <= 5)), {2, 4}},
        {"value is bound, not SQL", db.List<TestItem>(Col("Name") == std::string("x' OR '1'='1")), {}},
        {"text equal", db.List<TestItem>(Col("Name") == "1 OR 1=1"), {4}},
        {"order desc, key breaks ties", db.Table<TestItem>().OrderByDescending("Count").List(), {4, 1, 3, 5, 2}},
        {"order + where + limit", db.Table<TestItem>().Where(Col("Count") != 9).OrderBy("Count").Limit(2).List(), {2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ids(c.rows), c.expected);
    }
    EXPECT_EQ(db.List<TestItem>().size(), 5u);
    // Counts above 4 belong to ids 1, 3 and 4; descending by Id puts 4 first.
    auto first = db.Table<TestItem>().Where(Col("Count") > 4).OrderByDescending("Id").First();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Id, 4);

    engine::LogCapture log;
    // A column name cannot be a bound value, so an unknown one is refused. Fetch then returns an
    // empty optional, which a caller can tell from a result without rows.
    EXPECT_FALSE(db.Table<TestItem>().Where(Col("Count; DROP TABLE TestItem") == 1).Fetch().has_value());
    EXPECT_NE(db.LastError().find("no column named"), std::string::npos);
    EXPECT_FALSE(db.Table<TestItem>().OrderBy("nope").Fetch().has_value());
    EXPECT_TRUE(db.TableExists("TestItem"));
}

TEST_F(DbConnectionTest, JoinedSelectFillsTheNestedRow) {
    ASSERT_TRUE(db.CreateTable<TestOwned>());
    TestItem sword = Make("Sword, \"sharp\"", 4);
    TestItem shield = Make("Shield", 2);
    ASSERT_TRUE(db.Insert(sword));
    ASSERT_TRUE(db.Insert(shield));
    // The items' keys are needed here, so they are inserted first. No item has key 99. Item stays
    // null because it is not a stored column.
    TestOwned a{0, shield.Id, 3, nullptr}, b{0, sword.Id, 7, nullptr}, orphan{0, 99, 1, nullptr};
    ASSERT_TRUE(db.Insert(a));
    ASSERT_TRUE(db.Insert(b));
    ASSERT_TRUE(db.Insert(orphan));

    // The alias is put before each column name, so the Id of both tables can stand in one result
    // as eId and qId.
    EXPECT_EQ(JoinedSelect::SqlSelection<TestOwned>("e"), "e.Id as eId,e.ItemId as eItemId,e.Lv as eLv");
    const std::string sql = "SELECT " + JoinedSelect::SqlSelection<TestOwned>("e") + ", " +
                            JoinedSelect::SqlSelection2<TestItem>("q") +
                            " FROM TestOwned e JOIN TestItem q ON(q.Id=e.ItemId) WHERE e.Lv>? ORDER BY q.Count DESC";
    // The 1 is bound to Lv>?, which levels 7 and 3 pass. Sorting by item count then puts the sword
    // (4) before the shield (2), so owned[0] is b.
    auto rows = db.QueryRows(sql, {1});
    ASSERT_TRUE(rows.has_value()) << db.LastError();
    std::vector<TestOwned> owned = JoinedSelect::ParseList<TestOwned>(*rows);
    ASSERT_EQ(owned.size(), 2u);  // the orphan has no item row: inner join
    EXPECT_EQ(owned[0].Id, b.Id);
    EXPECT_EQ(owned[0].Lv, 7);
    ASSERT_TRUE(owned[0].Item);
    EXPECT_EQ(owned[0].Item->Name, "Sword, \"sharp\"");
    EXPECT_EQ(owned[0].Item->Count, 4);
    EXPECT_EQ(owned[1].Item->Id, shield.Id);

    engine::LogCapture log;
    // The alias becomes part of the SQL text, so one that is not a plain name yields an empty
    // string.
    EXPECT_EQ(JoinedSelect::SqlSelection<TestOwned>("e; DROP"), "");
}

TEST_F(DbConnectionTest, TransactionsCommitOrRollBackAsAWhole) {
    {
        // A Transaction that leaves its scope without Commit undoes its work. Nested ones do so
        // for their own part only: b disappears while a and c stay.
        Transaction tx(db);
        TestItem a = Make("kept", 1);
        ASSERT_TRUE(db.Insert(a));
        {
            Transaction inner(db);
            TestItem b = Make("inner dropped", 2);
            ASSERT_TRUE(db.Insert(b));
        }  // inner rolled back
        {
            Transaction inner(db);
            TestItem c = Make("inner kept", 3);
            ASSERT_TRUE(db.Insert(c));
            ASSERT_TRUE(inner.Commit());
        }
        ASSERT_TRUE(tx.Commit());
    }
    {
        Transaction tx(db);
        TestItem lost = Make("never committed", 4);
        ASSERT_TRUE(db.Insert(lost));
    }
    // Depth 0 shows that committed and abandoned transactions alike were closed.
    EXPECT_EQ(db.TransactionDepth(), 0);
    std::vector<std::string> names;
    for (const auto& row : db.List<TestItem>()) names.push_back(row.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "inner kept"}));
}

TEST_F(DbConnectionTest, BadDescriptionsAndWrongKeysAreRefused) {
    engine::LogCapture log;
    EXPECT_FALSE(db.CreateTable<TestBadName>());
    EXPECT_NE(db.LastError().find("not a plain identifier"), std::string::npos);
    EXPECT_TRUE(db.TableExists("TestItem"));

    TestItem item = Make("secret text", 1);
    ASSERT_TRUE(db.Insert(item));
    db.Close();
    const std::string path = folder.File("test.db");
    // In WAL mode recent pages can sit in the "-wal" file, so both files are searched.
    const std::string bytes = engine::AtomicFile::Read(path).bytes + engine::AtomicFile::Read(path + "-wal").bytes;
    // An unencrypted SQLite file begins with this text.
    EXPECT_EQ(bytes.find("SQLite format 3"), std::string::npos);
    EXPECT_EQ(bytes.find("secret text"), std::string::npos);

    DbConnection other;
    std::string error;
    EXPECT_FALSE(other.Open(path, "another-key", &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("does not open with its password"), std::string::npos) << error;
    // The message names the file but must not give away the key that was tried.
    EXPECT_EQ(error.find("another-key"), std::string::npos);
    EXPECT_FALSE(other.IsOpen());

    // The same object can be opened after a refusal, and the stored row is still there.
    ASSERT_TRUE(other.Open(path, "test-key"));
    EXPECT_EQ(other.List<TestItem>().size(), 1u);
    // The journal mode is stored in the file, while synchronous is a setting of each connection.
    EXPECT_EQ(sqlvalue_detail::AsText(*other.QueryScalar("PRAGMA journal_mode")), "wal");
    EXPECT_EQ(sqlvalue_detail::AsInt64(*other.QueryScalar("PRAGMA synchronous")), 1);  // NORMAL
}

}  // namespace
