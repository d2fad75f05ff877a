#pragma once
// [SECTION] TableColumns
// A static table's columns, declared once for both readers of its rows: the object mapper (the
// database table, TableDescriptor) and the CSV reader (the data file, CsvFields). A data file's header
// names are the column names.
//
//     struct Hero : TableEntity {
//         int Id = 0; std::string Name;
//         static const TableColumns<Hero>& Columns();        // TableColumns<Hero>("Hero").Key(...).Column(...)
//         static const TableDescriptor<Hero>& Describe() { return Columns().Table(); }
//         static const CsvFields<Hero>& CsvTable() { return Columns().Csv(); }
//     };

#include <string>
#include <utility>

#include "data/db/TableDescriptor.h"
#include "data/io/CsvFields.h"

template <class T>
class TableColumns {
public:
    explicit TableColumns(std::string tableName) : table_(std::move(tableName)) {}

    template <class M, class C>
    TableColumns& Key(std::string name, M C::*member, KeyKind kind) {
        table_.Key(name, member, kind);
        csv_.Field(std::move(name), member);
        return *this;
    }
    template <class M, class C>
    TableColumns& Column(std::string name, M C::*member) {
        table_.Column(name, member);
        csv_.Field(std::move(name), member);
        return *this;
    }
    // Every column of a base row's table, in its order (its key included).
    template <class Base>
    TableColumns& Inherit(const TableColumns<Base>& base) {
        table_.Inherit(base.Table());
        csv_.Inherit(base.Csv());
        return *this;
    }

    const TableDescriptor<T>& Table() const { return table_; }
    const CsvFields<T>& Csv() const { return csv_; }

private:
    TableDescriptor<T> table_;
    CsvFields<T> csv_;
};
