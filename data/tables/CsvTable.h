#pragma once
// [SECTION] CsvTable
// Tovan::Table over the game's CSV reader: CsvTable<Row> loads "CSV/<Row>" into memory.

#include <optional>
#include <string_view>
#include <vector>

#include "data/io/CsvHelper.h"
#include "foundation/tovan/Table.h"

struct CsvTableReader {
    template <class T>
    static std::optional<std::vector<T>> Read(std::string_view text) {
        return CsvHelper::ReadContent<T>(text, '#');
    }
};

template <class T>
using CsvTable = Tovan::Table<T, CsvTableReader>;
