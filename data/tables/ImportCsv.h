#pragma once
// [SECTION] ImportCsv
// Copies the static game tables from their data files ("CSV/Imports/<name>") into the game database:
// each table is dropped, created afresh and filled in file order (auto-increment keys thus follow the
// row order, whatever the file's Id column says); the campaign table is filled from five files in turn.
// The whole import is one transaction: it lands completely or, when the database refuses a row, not
// at all (the tables stay as they were and the start-up reports the failure).
//
// A missing or empty data file is logged ("No such csv file: <path>") and leaves its table empty; the
// import goes on. A cell that does not convert is logged by the CSV reader and reads as its type's
// default.

#include <optional>
#include <string>
#include <vector>

#include "data/db/DatabaseServices.h"
#include "data/db/DbConnection.h"
#include "data/io/CsvHelper.h"
#include "data/tables/TableParser.h"
#include "engine/resources/Resources.h"
#include "foundation/tovan/TableSetter.h"

class ImportCsv : public IStaticDataImporter {
public:
    // The start-up's importer: the whole import on that connection.
    bool ImportDataFromCsv(DbConnection& connection) override;
    // The same on the game database's connection.
    static bool ImportDataFromCsv();
    // Every table the import fills exists, and the hero table (which every battle reads) has rows.
    bool HasStaticTables(DbConnection& connection) override;

    template <class T> static bool CreateNewTableAndImportData(DbConnection& connection, const std::string& fileName);
    template <class T> static bool AppendImportDataToTable(DbConnection& connection, const std::string& fileName);
    // The rows of the data resource at path, read with CsvHelper; nullopt (logged) when it is missing or empty.
    template <class T> static std::optional<std::vector<T>> LoadCsvByProperties(const std::string& path);
    // The same with TableParser (T needs a ParserTable()); the import does not use it.
    template <class T> static std::optional<std::vector<T>> LoadCsv(const std::string& path);

private:
    static bool Run(DbConnection& connection);
    static std::optional<std::string> LoadData(const std::string& path);
};

template <class T>
std::optional<std::vector<T>> ImportCsv::LoadCsvByProperties(const std::string& path) {
    auto text = LoadData(path);
    if (!text) return std::nullopt;
    return CsvHelper::ReadContent<T>(*text, '#');
}

template <class T>
std::optional<std::vector<T>> ImportCsv::LoadCsv(const std::string& path) {
    auto text = LoadData(path);
    if (!text) return std::nullopt;
    return TableParser::ParseText<T>(*text);
}

template <class T>
bool ImportCsv::AppendImportDataToTable(DbConnection& connection, const std::string& fileName) {
    auto rows = LoadCsvByProperties<T>(std::string(Tovan::TableSetter::PathImports) + "/" + fileName);
    if (!rows) return true;
    for (T& row : *rows) {
        if (!connection.Insert(row)) return false;
    }
    return true;
}

template <class T>
bool ImportCsv::CreateNewTableAndImportData(DbConnection& connection, const std::string& fileName) {
    if (!connection.DropTable<T>() || !connection.CreateTable<T>()) return false;
    return AppendImportDataToTable<T>(connection, fileName);
}
