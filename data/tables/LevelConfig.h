#pragma once
// [SECTION] LevelConfig
// The level configuration file ("Levels/level_config"): {"Chapters": [{"Id": 1, "Count": 20}, ...]}.

#include <vector>

#include <nlohmann/json.hpp>

#include "data/io/JsonNumbers.h"

struct Chapter {
    int Id = 0;     // chapter number
    int Count = 0;  // levels in it
};
// Numbers are read checked (data/io/JsonNumbers.h): one outside int's range keeps the default.
inline void to_json(nlohmann::json& j, const Chapter& chapter) { j = nlohmann::json{{"Id", chapter.Id}, {"Count", chapter.Count}}; }
inline void from_json(const nlohmann::json& j, Chapter& chapter) {
    chapter = Chapter{};
    ReadJsonInt(j, "Id", chapter.Id);
    ReadJsonInt(j, "Count", chapter.Count);
}

struct LevelConfig {
    std::vector<Chapter> Chapters;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelConfig, Chapters)
