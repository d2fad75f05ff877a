#pragma once
// [SECTION] ChapterConfig
// The chapters and their level counts, in ascending chapter order, as the account record needs them to
// turn an overall level into a chapter and a level within it. The home subsystem's chapter service
// fills the seam IChapterConfig; until it does, the configuration resource "Config/ChapterConfig"
// ({"allChapterData": [{"id": 1, "levelCount": 20}, ...]}) is read once.

#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/records/RewardContext.h"

// One chapter of the configuration: its number (1-based) and how many levels it has.
struct ChapterData {
    int id = 0;
    int levelCount = 0;
};
using ChapterLevelCount = ChapterData;

// The whole configuration, in file order.
struct AllChapterData {
    std::vector<ChapterData> allChapterData;
};
// Numbers are read checked: one that does not fit an int keeps the default (logged).
void to_json(nlohmann::json& j, const ChapterLevelCount& chapter);
void from_json(const nlohmann::json& j, ChapterLevelCount& chapter);

class IChapterConfig {
public:
    static constexpr const char* kSeamName = "data.ChapterConfig";
    virtual ~IChapterConfig() = default;
    virtual const std::vector<ChapterLevelCount>& Chapters() = 0;
};

class ChapterConfig {
public:
    // The configuration in use: the installed IChapterConfig, else the resource file.
    static IChapterConfig& Current();
    // A configuration read from the resource file on first use.
    static std::unique_ptr<IChapterConfig> FromResource();
    // The level count of the first chapter with that id; nullopt when the configuration has none.
    static std::optional<int> LevelCount(int chapterId);
};

// The chapter service of the home screens: level counts and the reward for finishing a chapter. Its
// chapters are ChapterConfig::Current()'s (tests install their own through IChapterConfig).
class ChapterManager {
public:
    static constexpr int LAST_REWARD_ROW = 9;  // chapters past it use its reward row
    static constexpr int FALLBACK_COINS = 2000;
    static constexpr int FALLBACK_EXP = 200;

    static ChapterManager& Instance();

    // The parsed configuration; null while it lists no chapter (missing or empty resource).
    const AllChapterData* GetAllChapterData();
    // The first entry with that id; null when absent.
    const ChapterData* GetChapterById(int chapterId);
    // Its level count; 0 for a chapter the configuration does not list.
    int CurrentChapterLevelCount(int chapterId);
    // The rewards for finishing `chapter`: the ChapterRewards row min(chapter, 9), or 2000 coins and
    // 200 account experience when there is no such row.
    std::vector<RewardContext> GetRewards(int chapter);

private:
    AllChapterData data_;
};
