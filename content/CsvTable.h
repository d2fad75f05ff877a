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
