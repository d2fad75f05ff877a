#pragma once
// [SECTION] JsonTessel
// JSON text, packaged resources and files to objects and back, over nlohmann-json. A type takes part
// through nlohmann's to_json/from_json; the usual way names its members, each read when present and left
// at its default when missing:
//
//     struct ChapterData { int id = 0; int levelCount = 0; };
//     NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChapterData, id, levelCount)
//
// Lists are arrays and text-keyed maps objects; a map with other keys is JsonKeyMap, written as an array
// of {"Key": k, "Value": v}. Members left out of the macro are neither written nor read.
//
// Nothing here throws: text that is not JSON or does not fit T is logged and gives nullopt, the same
// "no configuration" a missing file or an empty text gives (those without a message).

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

template <class K, class V>
struct JsonKeyMap : std::map<K, V> {
    using std::map<K, V>::map;
};

template <class K, class V>
void to_json(nlohmann::json& j, const JsonKeyMap<K, V>& map) {
    j = nlohmann::json::array();
    for (const auto& [key, value] : map) j.push_back({{"Key", key}, {"Value", value}});
}

template <class K, class V>
void from_json(const nlohmann::json& j, JsonKeyMap<K, V>& map) {
    map.clear();
    // An array of {"Key": k, "Value": v}; anything else fails like any other mismatch.
    for (const auto& entry : j.get_ref<const nlohmann::json::array_t&>()) {
        map[entry.at("Key").template get<K>()] = entry.at("Value").template get<V>();
    }
}

class JsonTessel {
public:
    // nullopt for an empty text and (logged) for text that is not JSON or does not fit T.
    template <class T>
    static std::optional<T> ParseJsonText(std::string_view text, std::string* error = nullptr);
    // The packaged text resource at path (for example "Levels/level_config"); nullopt when there is none.
    template <class T>
    static std::optional<T> ParseJsonFromRes(const std::string& path);
    // The file at path; nullopt when there is none.
    template <class T>
    static std::optional<T> ParseJsonFile(const std::string& path);
    // Compact (no white space) when isCompressed, else indented by two spaces. Empty (logged) on failure.
    template <class T>
    static std::string ConvertToJson(const T& data, bool isCompressed);
    // As ConvertToJson, then replaces the file at path (atomically) with the text and one line break.
    // Returns the text; empty (logged) when it could not be made or written.
    template <class T>
    static std::string SaveJsonFile(const std::string& path, const T& data, bool isCompressed);

private:
    static std::optional<std::string> LoadResource(const std::string& path);
    static std::optional<std::string> LoadFile(const std::string& path);
    static bool WriteFile(const std::string& path, const std::string& text);
};

template <class T>
std::optional<T> JsonTessel::ParseJsonText(std::string_view text, std::string* error) {
    if (text.empty()) return std::nullopt;
    try {
        return nlohmann::json::parse(text).get<T>();
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        LOG_ERROR("JSON text not read: ", e.what());
        return std::nullopt;
    }
}

template <class T>
std::optional<T> JsonTessel::ParseJsonFromRes(const std::string& path) {
    auto text = LoadResource(path);
    if (!text) return std::nullopt;
    return ParseJsonText<T>(*text);
}

template <class T>
std::optional<T> JsonTessel::ParseJsonFile(const std::string& path) {
    auto text = LoadFile(path);
    if (!text) return std::nullopt;
    return ParseJsonText<T>(*text);
}

template <class T>
std::string JsonTessel::ConvertToJson(const T& data, bool isCompressed) {
    try {
        const nlohmann::json j = data;
        return isCompressed ? j.dump() : j.dump(2);
    } catch (const nlohmann::json::exception& e) {
        LOG_ERROR("cannot write JSON: ", e.what());
        return {};
    }
}

template <class T>
std::string JsonTessel::SaveJsonFile(const std::string& path, const T& data, bool isCompressed) {
    std::string text = ConvertToJson(data, isCompressed);
    if (text.empty() || !WriteFile(path, text + "\n")) return {};
    return text;
}
