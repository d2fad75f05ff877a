/*
 * Splits a comma table into lines and cells and feeds its rows to a callback. ForEachRow drives
 * the rest: DataLines drops comments and blanks, the first line left becomes the column map, and
 * each later line is split into a Row. There is no quoting, so a cell cannot contain a comma.
 */
#include "content/CsvTable.h"

#include "engine/core/Log.h"

namespace csvtable {

std::vector<std::pair<int, std::string>> DataLines(std::string_view text) {
    std::vector<std::pair<int, std::string>> lines;
    int number = 0;
    std::size_t start = 0;
    // With <=, the empty piece after a final newline still passes through and is dropped as blank.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != '#') lines.emplace_back(number, std::move(line));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// Empty cells are kept: "a,,b" gives three.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        cells.emplace_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return cells;
}

std::map<std::string, std::size_t, std::less<>> Header(std::string_view line) {
    std::map<std::string, std::size_t, std::less<>> columns;
    const std::vector<std::string> names = SplitCells(line);
    // emplace keeps the first index when a name occurs twice.
    for (std::size_t i = 0; i < names.size(); ++i) columns.emplace(names[i], i);
    return columns;
}

bool ForEachRow(std::string_view text, const std::string& name, std::initializer_list<const char*> required,
                const std::function<void(int line, const Row& row)>& onRow) {
    const std::vector<std::pair<int, std::string>> lines = DataLines(text);
    // A table without data lines counts as read, with no column check.
    if (lines.empty()) return true;
    const std::map<std::string, std::size_t, std::less<>> columns = Header(lines.front().second);
    for (const char* column : required) {
        if (columns.count(column) == 0) {
            LOG_ERROR(name, ": no column ", column);
            return false;
        }
    }
    // Row keeps a reference to columns, so it must not outlive this call.
    for (std::size_t i = 1; i < lines.size(); ++i) onRow(lines[i].first, Row(columns, SplitCells(lines[i].second)));
    return true;
}

}  // namespace csvtable
