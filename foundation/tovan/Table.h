#pragma once
// [SECTION] Tovan::Table
// A configuration table read from a CSV text resource and kept in memory, indexed by each row's Key().
// Keys that occur once are answered by GetModel, keys that occur several times by GetAllModel (rows in
// file order); a key is in exactly one of the two maps.
//
// T has `K Key() const` with K hashable and comparable. Reader turns a resource text into rows:
// `template <class T> static std::optional<std::vector<T>> Read(std::string_view text)` (the data layer
// gives CsvTable<T>, which reads with its CSV reader). A missing resource or text the reader rejects
// leaves the table not loaded (IsLoaded false, Error says why) and empty.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/tovan/Bind.h"
#include "foundation/tovan/TableSetter.h"
#include "foundation/util/TypeName.h"

namespace Tovan {

template <class T, class Reader>
class Table {
public:
    using Key = std::decay_t<decltype(std::declval<const T&>().Key())>;

    // The resource TableSetter::Path + "/" + the row type's short name ("CSV/Hero" for Hero).
    Table() : Table(std::string(TableSetter::Path) + "/" + ShortTypeName<T>()) {}
    explicit Table(const std::string& path) {
        auto text = engine::Resources::LoadText(path);
        if (!text) {
            error_ = "no table resource " + path;
            LOG_ERROR(error_);
            return;
        }
        auto rows = Reader::template Read<T>(*text);
        if (!rows) {
            error_ = "the table " + path + " could not be read";
            LOG_ERROR(error_);
            return;
        }
        Index(std::move(*rows));
        loaded_ = true;
    }
    // A table over rows already in memory.
    static Table FromRows(std::vector<T> rows) {
        Table table(Tag{});
        table.Index(std::move(rows));
        table.loaded_ = true;
        return table;
    }

    // The table bound in the container under the default name (made on request, kept when marked
    // single), or nullptr when none is bound.
    static std::shared_ptr<Table> Ins() { return Binder::GetInstance<Table>(); }

    bool IsLoaded() const { return loaded_; }
    const std::string& Error() const { return error_; }

    std::vector<T> Data;  // every row, in file order

    // The row of a key that occurs once; nullptr for a repeated or unknown key. Valid while the table lives.
    const T* GetModel(const Key& key) const {
        auto it = key2T.find(key);
        return it == key2T.end() ? nullptr : &it->second;
    }
    // The rows of a repeated key in file order; nullptr for a key that occurs once or not at all.
    const std::vector<T>* GetAllModel(const Key& key) const {
        auto it = key2TList.find(key);
        return it == key2TList.end() ? nullptr : &it->second;
    }
    // The rows of the single keys, then those of each repeated key (in file order within a key).
    std::vector<T> GetAllModel() const {
        std::vector<T> out;
        out.reserve(Data.size());
        for (const auto& [key, row] : key2T) out.push_back(row);
        for (const auto& [key, rows] : key2TList) out.insert(out.end(), rows.begin(), rows.end());
        return out;
    }

private:
    struct Tag {};
    explicit Table(Tag) {}

    void Index(std::vector<T> rows) {
        Data = std::move(rows);
        key2T.clear();
        key2TList.clear();
        key2T.reserve(Data.size());
        for (const T& row : Data) {
            const Key key = row.Key();
            if (auto list = key2TList.find(key); list != key2TList.end()) {
                list->second.push_back(row);
            } else if (auto single = key2T.find(key); single == key2T.end()) {
                key2T.emplace(key, row);
            } else {
                key2TList.emplace(key, std::vector<T>{single->second, row});
                key2T.erase(single);
            }
        }
    }

    std::unordered_map<Key, T> key2T;
    std::unordered_map<Key, std::vector<T>> key2TList;
    bool loaded_ = false;
    std::string error_;
};

}  // namespace Tovan
