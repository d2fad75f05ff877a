#pragma once
// [SECTION] TableEntity
// The common base of the game database's row classes (static tables and most player rows). It has no
// members; a row class describes its columns with `static const TableDescriptor<T>& Describe()`, and a
// member holding another row is declared Nested there (it is no column, only a joined-select target).

struct TableEntity {
    TableEntity() = default;
};
