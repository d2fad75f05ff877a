#pragma once
// [SECTION] LevelConfig
// The level configuration file ("Levels/level_config"): {"Chapters": [{"Id": 1, "Count": 20}, ...]}.

#include <vector>

#include <nlohmann/json.hpp>

struct Chapter {
    int Id = 0;     // chapter number
    int Count = 0;  // levels in it
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Chapter, Id, Count)

struct LevelConfig {
    std::vector<Chapter> Chapters;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelConfig, Chapters)
