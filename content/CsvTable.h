#pragma once
// [SECTION] Reading the resources' comma tables
// The small pieces every content table reader needs: the data lines of a text (comments starting
// with '#' and blank lines dropped, CR removed, each kept with its 1-based line number), the cells of
// one line split on commas, the header's column name -> index, and a whole-cell number that refuses
// trailing text and (for floating types) infinities and NaN.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace csvtable {

std::vector<std::pair<int, std::string>> DataLines(std::string_view text);

std::vector<std::string> SplitCells(std::string_view line);

std::map<std::string, std::size_t, std::less<>> Header(std::string_view line);

// One data row of a table, its cells read by column name ("" past the row's end).
class Row {
public:
    Row(const std::map<std::string, std::size_t, std::less<>>& columns, std::vector<std::string> cells)
        : columns_(columns), cells_(std::move(cells)) {}
    std::string Cell(std::string_view column) const {
        const auto found = columns_.find(column);
        if (found == columns_.end() || found->second >= cells_.size()) return {};
        return cells_[found->second];
    }

private:
    const std::map<std::string, std::size_t, std::less<>>& columns_;
    std::vector<std::string> cells_;
};

// The rows after the header line, each with its line number, to `onRow`. False (logged, naming the
// table and the column) when the header lacks one of `required`; no row is read then.
bool ForEachRow(std::string_view text, const std::string& name, std::initializer_list<const char*> required,
                const std::function<void(int line, const Row& row)>& onRow);

template <class T>
std::optional<T> Number(const std::string& text) {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

}  // namespace csvtable
