/*
 * Declares the rows that the mapper and CSV tests share, each with a static description that ties
 * column names to members. Generic code asks a row type for Describe or CsvTable and then reads
 * and writes members through what it gets. The descriptions are function-local statics: built on
 * first use, then shared by later calls. The rows differ in how they get their key, in
 * inheritance, in nesting and in whether their table name is acceptable.
 */
#pragma once
// Small row classes for the mapper tests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/db/TableDescriptor.h"
#include "data/io/EnumNames.h"
#include "data/tables/TableColumns.h"

enum class TestKind { None = 0, Fire = 1, Ice = 2 };
// These names let a CSV cell such as "ice" be read as TestKind::Ice.
template <>
struct EnumNames<TestKind> {
    static constexpr std::pair<std::string_view, TestKind> VALUES[] = {
        {"None", TestKind::None}, {"Fire", TestKind::Fire}, {"Ice", TestKind::Ice}};
};

struct TestItem {
    int Id = 0;
    std::string Name;
    int Count = 0;
    float Ratio = 0.f;
    bool Flag = false;
    TestKind Kind = TestKind::None;
    int64_t Big = 0;

    // Declared once for the database and the data-file reader, as the static tables are.
    static const TableDescriptor<TestItem>& Describe() { return Columns().Table(); }
    static const CsvFields<TestItem>& CsvTable() { return Columns().Csv(); }
    // Both descriptions come from this one list, so a new member needs one Column call here to
    // reach the database and the CSV reader.
    static const TableColumns<TestItem>& Columns() {
        static const TableColumns<TestItem> table = TableColumns<TestItem>("TestItem")
                                                           .Key("Id", &TestItem::Id, KeyKind::AutoIncrement)
                                                           .Column("Name", &TestItem::Name)
                                                           .Column("Count", &TestItem::Count)
                                                           .Column("Ratio", &TestItem::Ratio)
                                                           .Column("Flag", &TestItem::Flag)
                                                           .Column("Kind", &TestItem::Kind)
                                                           .Column("Big", &TestItem::Big);
        return table;
    }
};

// A derived row: the base's columns and one of its own.
struct TestSpecialItem : TestItem {
    int SpecialId = 0;
    // These functions hide the base's. Without them the derived type would silently use the
    // TestItem table and lose SpecialId.
    static const TableDescriptor<TestSpecialItem>& Describe() { return Columns().Table(); }
    static const CsvFields<TestSpecialItem>& CsvTable() { return Columns().Csv(); }
    // Inherit also brings over the auto-increment key, so no Key call is needed. Calling
    // TestItem::Columns() builds the base list first if nothing has used it yet.
    static const TableColumns<TestSpecialItem>& Columns() {
        static const TableColumns<TestSpecialItem> table = TableColumns<TestSpecialItem>("TestSpecialItem")
                                                                  .Inherit(TestItem::Columns())
                                                                  .Column("SpecialId", &TestSpecialItem::SpecialId);
        return table;
    }
};

// Key taken from the row, not assigned by the database.
struct TestSlot {
    // The caller must set a unique value before Insert; a second row with the same Id is refused.
    int Id = 0;
    int boardPosition = 0;
    static const TableDescriptor<TestSlot>& Describe() {
        static const TableDescriptor<TestSlot> table =
            TableDescriptor<TestSlot>("TestSlot").Key("Id", &TestSlot::Id, KeyKind::Assigned).Column("boardPosition", &TestSlot::boardPosition);
        return table;
    }
};

// An owned item that refers to a TestItem row; the joined select fills Item.
struct TestOwned {
    int Id = 0;
    int ItemId = 0;
    int Lv = 0;
    // Null until a joined select fills it. Nested keeps it out of the table's own columns, so only
    // ItemId is stored.
    std::shared_ptr<TestItem> Item;
    static const TableDescriptor<TestOwned>& Describe() {
        static const TableDescriptor<TestOwned> table = TableDescriptor<TestOwned>("TestOwned")
                                                            .Key("Id", &TestOwned::Id, KeyKind::AutoIncrement)
                                                            .Column("ItemId", &TestOwned::ItemId)
                                                            .Column("Lv", &TestOwned::Lv)
                                                            .Nested(&TestOwned::Item);
        return table;
    }
};

// The quote in its table name would end a quoted SQL name and let a second statement follow.
// CreateTable has to refuse it and leave TestItem in place.
struct TestBadName {
    int Id = 0;
    static const TableDescriptor<TestBadName>& Describe() {
        static const TableDescriptor<TestBadName> table =
            TableDescriptor<TestBadName>("Bad\"; DROP TABLE TestItem; --").Key("Id", &TestBadName::Id, KeyKind::AutoIncrement);
        return table;
    }
};
