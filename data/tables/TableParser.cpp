#include "data/tables/TableParser.h"

#include <charconv>
#include <cstdlib>

#include "data/io/EnumNames.h"
#include "engine/resources/Resources.h"

namespace table_parser_detail {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool ParseHex(std::string_view digits, long long& out, std::string& error) {
    std::string clean;
    for (char c : digits) {
        if (c != '_') clean += c;
    }
    unsigned long long value = 0;
    auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value, 16);
    if (clean.empty() || ec != std::errc() || end != clean.data() + clean.size() || value > 0xFFFFFFFFull) {
        error = "not a hexadecimal number";
        return false;
    }
    out = static_cast<long long>(value);
    return true;
}

}  // namespace

bool ParseInt64(std::string_view text, long long& out, std::string& error) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        error = ec == std::errc::result_out_of_range ? "out of range" : "not a decimal integer";
        return false;
    }
    return true;
}

bool ParseInt(std::string_view text, int& out, std::string& error) {
    long long value = 0;
    if (text.substr(0, 2) == "0x") {
        if (!ParseHex(text.substr(2), value, error)) return false;
        out = static_cast<int>(static_cast<unsigned int>(value));  // 0xFFFFFFFF is -1, as a 32-bit pattern
        return true;
    }
    if (!ParseInt64(text, value, error)) return false;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        error = "out of range";
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool ParseDouble(std::string_view text, double& out, std::string& error) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        error = "not a decimal number";
        return false;
    }
    return true;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool IsNullCell(std::string_view text) { return EqualsIgnoreCaseAscii(text, "null"); }

bool ParseIntList(std::string_view text, std::vector<int>& out, std::string& error) {
    const bool hex = text.substr(0, 2) == "0x";
    out.clear();
    for (const std::string& item : Split(text, ',')) {
        int value = 0;
        if (hex) {
            long long v = 0;
            if (!ParseHex(std::string_view(item).substr(item.size() < 2 ? item.size() : 2), v, error)) return false;
            value = static_cast<int>(static_cast<unsigned int>(v));
        } else {
            long long v = 0;
            if (!ParseInt64(item, v, error)) return false;
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return (error = "out of range", false);
            value = static_cast<int>(v);
        }
        out.push_back(value);
    }
    return true;
}

bool ParseFloatList(std::string_view text, std::vector<float>& out, std::string& error) {
    out.clear();
    for (const std::string& item : Split(text, ',')) {
        double v = 0;
        if (!ParseDouble(item, v, error)) return false;
        out.push_back(static_cast<float>(v));
    }
    return true;
}

bool ParseVector(std::string_view text, std::size_t count, float* out, std::string& error) {
    std::vector<float> items;
    if (!ParseFloatList(text, items, error)) return false;
    if (items.size() < count) {
        error = "needs " + std::to_string(count) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) out[i] = items[i];
    return true;
}

}  // namespace table_parser_detail

std::vector<std::string> TableParser::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            if (i > start) lines.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

std::optional<std::vector<std::string>> TableParser::ParseLine(std::string_view line, std::string& error) {
    std::vector<std::string> cells;
    std::string cell;
    bool started = false, quoted = false;
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = line[i];
        if (!quoted) {
            if (c == '"' && !started) {
                quoted = started = true;
            } else if (c == _csvSeparator) {
                cells.push_back(std::move(cell));
                cell.clear();
                started = false;
            } else {
                cell += c;
                started = true;
            }
            continue;
        }
        if (c != '"') {
            cell += c;
        } else if (i + 1 == n) {
            quoted = false;  // closes at the line's end; the cell stays started
        } else if (line[i + 1] == _csvSeparator) {
            quoted = false;
            cells.push_back(std::move(cell));
            cell.clear();
            started = false;
            ++i;
        } else if (line[i + 1] == '"') {
            cell += '"';
            ++i;
        } else {
            error = "[" + std::to_string(i) + "]:格式错误，错误的双引号转义 near [" + std::string(line) + "] ";
            return std::nullopt;
        }
    }
    cells.push_back(started ? std::move(cell) : std::string());
    return cells;
}

std::optional<std::string> TableParser::LoadResource(const std::string& path) { return engine::Resources::LoadText(path); }

void TableParser::LogParseError(int column, const std::string& name, const std::string& want, const std::string& cell,
                                std::string_view line, const std::string& error) {
    LOG_ERROR("ParseError: Column=", column, " Name=", name, " Want=", want, " Get=", cell, " Line=", line);
    LOG_ERROR(error);
}
