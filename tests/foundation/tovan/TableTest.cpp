/*
 * Exercises Tovan::Table with a small row type and a line-based reader, first with rows handed in
 * directly, then with rows loaded from files under a temporary resource root. The direct rows pin
 * how lookup separates keys that occur once from keys that repeat. The loaded ones pin the shared
 * instance obtained through the Binder and the outcome of unreadable or absent resources. The
 * loading test changes the bindings and the resource root, both shared by the process, and puts
 * the previous root back at its end.
 */
#include "foundation/tovan/Table.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

struct KeyRow {
    int id = 0;
    std::string name;
    int Key() const { return id; }
};

// "id:name" per line.
struct LineReader {
    template <class T>
    static std::optional<std::vector<T>> Read(std::string_view text) {
        std::vector<T> rows;
        std::istringstream in{std::string(text)};
        std::string line;
        while (std::getline(in, line)) {
            const auto colon = line.find(':');
            if (colon == std::string::npos) return std::nullopt;
            // The split is at the first colon, so "4:x" gives id 4 and name "x", and a later colon
            // would stay in the name.
            rows.push_back({std::stoi(line.substr(0, colon)), line.substr(colon + 1)});
        }
        return rows;
    }
};
using KeyTable = Tovan::Table<KeyRow, LineReader>;

std::vector<std::string> Names(const std::vector<KeyRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.name);
    return out;
}

TEST(TableTest, SingleAndRepeatedKeysAreKeptApart) {
    const KeyTable table = KeyTable::FromRows({{1, "a"}, {2, "b"}, {1, "c"}, {3, "d"}, {1, "e"}});
    ASSERT_NE(table.GetModel(2), nullptr);
    EXPECT_EQ(table.GetModel(2)->name, "b");
    EXPECT_EQ(table.GetModel(3)->name, "d");
    EXPECT_EQ(table.GetModel(1), nullptr);
    ASSERT_NE(table.GetAllModel(1), nullptr);
    EXPECT_EQ(Names(*table.GetAllModel(1)), (std::vector<std::string>{"a", "c", "e"}));
    EXPECT_EQ(table.GetAllModel(2), nullptr);
    EXPECT_EQ(table.GetModel(9), nullptr);
    const std::vector<std::string> all = Names(table.GetAllModel());
    ASSERT_EQ(all.size(), 5u);
    // Rows with repeated keys come after the single ones, in input order. The order of "b" and "d"
    // in the first two places is left open.
    EXPECT_EQ((std::vector<std::string>(all.begin() + 2, all.end())), (std::vector<std::string>{"a", "c", "e"}));
    EXPECT_EQ(table.Data.size(), 5u);

    const KeyTable empty = KeyTable::FromRows({});
    EXPECT_TRUE(empty.GetAllModel().empty());
    EXPECT_EQ(empty.GetModel(1), nullptr);
}

TEST(TableTest, LoadsItsResourceAndIsFoundThroughTheContainer) {
    Tovan::Binder::ResetForTests();
    EXPECT_EQ(KeyTable::Ins(), nullptr);

    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/idlehero-table-XXXXXX";
    const std::string root = ::mkdtemp(pattern);
    const auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    std::filesystem::create_directories(root + "/CSV");
    std::ofstream(root + "/CSV/KeyRow.csv") << "4:x\n5:y\n";
    std::ofstream(root + "/broken.txt") << "no colon\n";

    Tovan::Binder::Bind<KeyTable>().To<KeyTable>().ToSingleForAll();
    auto table = KeyTable::Ins();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->IsLoaded());
    EXPECT_EQ(table->GetModel(5)->name, "y");
    EXPECT_EQ(KeyTable::Ins(), table);

    // The capture has to exist before the failing loads, or the error checked below would not be
    // recorded.
    engine::LogCapture log;
    EXPECT_FALSE(KeyTable("broken").IsLoaded());
    const KeyTable missing("CSV/Nothing");
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_TRUE(missing.GetAllModel().empty());
    EXPECT_TRUE(log.Contains("CSV/Nothing", engine::LogLevel::Error));

    Tovan::Binder::ResetForTests();
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(root);
}

}  // namespace
