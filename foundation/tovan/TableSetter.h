#pragma once
// [SECTION] TableSetter
// The resource folders of the CSV tables: Path for in-memory tables (Tovan::Table), PathImports for the
// data files imported into the game database.

namespace Tovan {

struct TableSetter {
    static constexpr const char* Path = "CSV";
    static constexpr const char* PathImports = "CSV/Imports";
};

}  // namespace Tovan
