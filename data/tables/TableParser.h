#pragma once
// [SECTION] TableParser
// A second CSV reader, independent of CsvHelper, that fills a row type's plain data members by header
// name. Lines are cut at CR and LF (blank lines vanish); the first line is the header. Cells follow a
// strict quoting state machine (a quote opens only at a cell's start; inside quotes "" is one quote and
// a quote must be followed by ',' or the line's end, otherwise the whole read fails). Cells are not
// trimmed. Members may be:
//   int (decimal, or "0x" hexadecimal with '_' separators), short, byte, float, double, bool (an integer,
//   non-zero is true), string, glm::vec2 / glm::vec3 ("x,y[,z]"), int and float lists ("1,2,3"), lists of
//   vectors ("1,2|3,4"), maps int->int, int->float, string->int, string->float ("k,v|k,v"), enumerations
//   (a value name, letter case counting, or a number).
// An empty cell or the text null (any letter case) gives the member its type's default (0, no text, an
// empty list); a member whose column the line does not reach keeps its constructed value. A cell that does
// not convert is logged ("ParseError: Column=.. Name=.. Want=.. Get=.. Line=..") and the row goes on.
//
// A row type names its members once:
//     struct Monster { int Id = 0; std::vector<int> Drops;
//         static const ParserFields<Monster>& ParserTable() {
//             static const ParserFields<Monster> f = ParserFields<Monster>().Field("Id", &Monster::Id).Field("Drops", &Monster::Drops);
//             return f; } };

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "data/io/EnumNames.h"
#include "engine/core/Log.h"

namespace table_parser_detail {

bool ParseInt(std::string_view text, int& out, std::string& error);  // decimal or 0x hexadecimal
bool ParseInt64(std::string_view text, long long& out, std::string& error);  // decimal
bool ParseDouble(std::string_view text, double& out, std::string& error);
bool ParseIntList(std::string_view text, std::vector<int>& out, std::string& error);
bool ParseFloatList(std::string_view text, std::vector<float>& out, std::string& error);
bool ParseVector(std::string_view text, std::size_t count, float* out, std::string& error);
std::vector<std::string> Split(std::string_view text, char separator);  // empty pieces dropped
bool IsNullCell(std::string_view text);

template <class M> struct IsStdVector : std::false_type {};
template <class E> struct IsStdVector<std::vector<E>> : std::true_type {};
template <class M> struct IsStdMap : std::false_type {};
template <class K, class V> struct IsStdMap<std::map<K, V>> : std::true_type {};

template <class M>
std::string TypeLabel() {
    if constexpr (std::is_same_v<M, int>) return "int";
    else if constexpr (std::is_same_v<M, short>) return "short";
    else if constexpr (std::is_same_v<M, unsigned char>) return "byte";
    else if constexpr (std::is_same_v<M, float>) return "float";
    else if constexpr (std::is_same_v<M, double>) return "double";
    else if constexpr (std::is_same_v<M, bool>) return "bool";
    else if constexpr (std::is_same_v<M, std::string>) return "string";
    else if constexpr (std::is_same_v<M, glm::vec2>) return "Vector2";
    else if constexpr (std::is_same_v<M, glm::vec3>) return "Vector3";
    else if constexpr (std::is_enum_v<M>) return "enum";
    else if constexpr (IsStdVector<M>::value) return TypeLabel<typename M::value_type>() + "[]";
    else if constexpr (IsStdMap<M>::value)
        return "Dictionary<" + TypeLabel<typename M::key_type>() + "," + TypeLabel<typename M::mapped_type>() + ">";
    else return "value";
}

template <class V>
bool ParseVectorValue(std::string_view text, V& out, std::string& error) {
    return ParseVector(text, V::length(), &out[0], error);
}

// One cell (not empty, not "null") into one value of type M.
template <class M>
bool ParseValue(std::string_view text, M& out, std::string& error) {
    if constexpr (std::is_same_v<M, std::string>) {
        out.assign(text);
        return true;
    } else if constexpr (std::is_same_v<M, bool>) {
        long long v = 0;
        if (!ParseInt64(text, v, error)) return false;
        out = v != 0;
        return true;
    } else if constexpr (std::is_same_v<M, int>) {
        return ParseInt(text, out, error);
    } else if constexpr (std::is_same_v<M, short> || std::is_same_v<M, unsigned char>) {
        long long v = 0;
        if (!ParseInt64(text, v, error)) return false;
        if (v < std::numeric_limits<M>::min() || v > std::numeric_limits<M>::max()) {
            error = "out of range";
            return false;
        }
        out = static_cast<M>(v);
        return true;
    } else if constexpr (std::is_floating_point_v<M>) {
        double v = 0;
        if (!ParseDouble(text, v, error)) return false;
        out = static_cast<M>(v);
        return true;
    } else if constexpr (std::is_same_v<M, glm::vec2> || std::is_same_v<M, glm::vec3>) {
        return ParseVectorValue(text, out, error);
    } else if constexpr (std::is_enum_v<M>) {
        if constexpr (HasEnumNames<M>) {
            for (const auto& [name, value] : EnumNames<M>::VALUES) {
                if (name == text) {
                    out = value;
                    return true;
                }
            }
        }
        long long v = 0;
        if (!ParseInt64(text, v, error)) {
            error = "not a value name or number of the enumeration";
            return false;
        }
        out = static_cast<M>(static_cast<std::underlying_type_t<M>>(v));
        return true;
    } else if constexpr (std::is_same_v<M, std::vector<int>>) {
        return ParseIntList(text, out, error);
    } else if constexpr (std::is_same_v<M, std::vector<float>>) {
        return ParseFloatList(text, out, error);
    } else if constexpr (std::is_same_v<M, std::vector<glm::vec2>> || std::is_same_v<M, std::vector<glm::vec3>>) {
        M values;
        for (const std::string& item : Split(text, '|')) {
            typename M::value_type v{};
            if (!ParseVectorValue(item, v, error)) return false;
            values.push_back(v);
        }
        out = std::move(values);
        return true;
    } else if constexpr (IsStdMap<M>::value) {
        using K = typename M::key_type;
        using V = typename M::mapped_type;
        M values;
        for (const std::string& pair : Split(text, '|')) {
            K key{};
            V value{};
            if constexpr (std::is_same_v<K, int> && std::is_same_v<V, int>) {
                std::vector<int> items;
                if (!ParseIntList(pair, items, error)) return false;
                if (items.size() < 2) return (error = "pair without a value: " + pair, false);
                key = items[0];
                value = items[1];
            } else if constexpr (std::is_same_v<K, int> && std::is_same_v<V, float>) {
                std::vector<float> items;
                if (!ParseFloatList(pair, items, error)) return false;
                if (items.size() < 2) return (error = "pair without a value: " + pair, false);
                key = static_cast<int>(items[0]);
                value = items[1];
            } else {
                static_assert(std::is_same_v<K, std::string>, "map keys are int or string");
                const std::vector<std::string> pieces = Split(pair, ',');
                if (pieces.size() < 2) return (error = "pair without a value: " + pair, false);
                key = pieces[0];
                if (!ParseValue<V>(pieces[1], value, error)) return false;
            }
            if (!values.emplace(key, value).second) return (error = "key repeated: " + pair, false);
        }
        out = std::move(values);
        return true;
    } else {
        static_assert(sizeof(M) == 0, "TableParser cannot read this member type");
    }
}

}  // namespace table_parser_detail

template <class T>
class ParserFields {
public:
    struct Entry {
        std::string name;
        std::string typeName;
        std::function<bool(T&, std::string_view, std::string&)> set;
        std::function<void(T&)> clear;  // the member's type default
    };

    template <class M, class C>
    ParserFields& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to the row or its base");
        M T::*own = member;
        fields_.push_back({std::move(name), table_parser_detail::TypeLabel<M>(),
                           [own](T& row, std::string_view text, std::string& error) {
                               M value{};
                               if (!table_parser_detail::ParseValue<M>(text, value, error)) return false;
                               row.*own = std::move(value);
                               return true;
                           },
                           [own](T& row) { row.*own = M{}; }});
        return *this;
    }
    const std::vector<Entry>& Fields() const { return fields_; }

private:
    std::vector<Entry> fields_;
};

class TableParser {
public:
    static constexpr const char* TABLE_PATH = "csv/{0}";
    static constexpr int PROPERTY_ROW = 1;
    static constexpr char _csvSeparator = ',';

    // The resource "csv/<tableName>"; nullopt (logged) when it is missing or a line's quoting is broken.
    template <class T> static std::optional<std::vector<T>> Parse(const std::string& tableName);
    template <class T> static std::optional<std::vector<T>> ParseFromPath(const std::string& path);
    // nullopt with error set when a line's quoting is broken. A text without lines gives no rows.
    template <class T> static std::optional<std::vector<T>> ParseText(std::string_view text, std::string* error = nullptr);

    // [SECTION] pieces (public for tests)
    // The cells of one line; nullopt with error for a quote followed by something other than a quote,
    // a ',' or the line's end.
    static std::optional<std::vector<std::string>> ParseLine(std::string_view line, std::string& error);
    static std::vector<std::string> SplitLines(std::string_view text);
    // Column index -> field index, built from the header (see the block at the top).
    template <class T> static std::map<int, int> GetGetPropertyInfos(std::string_view memberLine);

private:
    static std::optional<std::string> LoadResource(const std::string& path);
    static void LogParseError(int column, const std::string& name, const std::string& want, const std::string& cell,
                              std::string_view line, const std::string& error);
};

template <class T>
std::map<int, int> TableParser::GetGetPropertyInfos(std::string_view memberLine) {
    const auto& fields = T::ParserTable().Fields();
    std::map<int, int> map;
    const std::vector<std::string> names = table_parser_detail::Split(memberLine, _csvSeparator);
    for (std::size_t k = 0; k < names.size(); ++k) {
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (fields[f].name == names[k]) {
                map[static_cast<int>(k)] = static_cast<int>(f);
                break;
            }
        }
    }
    if (map.empty()) {
        for (std::size_t f = 0; f < fields.size(); ++f) map[static_cast<int>(f)] = static_cast<int>(f);
    }
    return map;
}

template <class T>
std::optional<std::vector<T>> TableParser::ParseText(std::string_view text, std::string* error) {
    const std::vector<std::string> lines = SplitLines(text);
    std::vector<T> rows;
    if (lines.empty()) return rows;
    const auto& fields = T::ParserTable().Fields();
    const std::map<int, int> columns = GetGetPropertyInfos<T>(lines[0]);
    rows.reserve(lines.size() - 1);
    for (std::size_t i = PROPERTY_ROW; i < lines.size(); ++i) {
        std::string lineError;
        auto cells = ParseLine(lines[i], lineError);
        if (!cells) {
            if (error) *error = lineError;
            LOG_ERROR("table text not read: ", lineError);
            return std::nullopt;
        }
        T row{};
        for (const auto& [column, fieldIndex] : columns) {
            if (static_cast<std::size_t>(column) >= cells->size()) break;
            const std::string& cell = (*cells)[static_cast<std::size_t>(column)];
            const auto& field = fields[static_cast<std::size_t>(fieldIndex)];
            if (cell.empty() || table_parser_detail::IsNullCell(cell)) {
                field.clear(row);
                continue;
            }
            std::string cellError;
            if (!field.set(row, cell, cellError)) LogParseError(column + 1, field.name, field.typeName, cell, lines[i], cellError);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

template <class T>
std::optional<std::vector<T>> TableParser::ParseFromPath(const std::string& path) {
    auto text = LoadResource(path);
    if (!text) {
        LOG_ERROR("No such table: ", path);
        return std::nullopt;
    }
    return ParseText<T>(*text);
}

template <class T>
std::optional<std::vector<T>> TableParser::Parse(const std::string& tableName) {
    return ParseFromPath<T>("csv/" + tableName);
}
