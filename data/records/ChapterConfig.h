#pragma once
// [SECTION] ChapterManager
// The chapters and their level counts, as the account record needs them to turn an overall level into a
// chapter and a level within it, and the reward for finishing a chapter. The configuration resource
// "Config/ChapterConfig" ({"allChapterData": [{"id": 1, "levelCount": 20}, ...]}) is read once, when the
// manager is first used; ProcessState::ResetAll forgets it, so the next use reads the resource again.

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/records/RewardContext.h"
#include "foundation/singleton/ClassSingleton.h"

// One chapter of the configuration: its number (1-based) and how many levels it has.
struct ChapterData {
    int id = 0;
    int levelCount = 0;
};

// The whole configuration, in file order.
struct AllChapterData {
    std::vector<ChapterData> allChapterData;
};
// Numbers are read checked: one that does not fit an int keeps the default (logged).
void to_json(nlohmann::json& j, const ChapterData& chapter);
void from_json(const nlohmann::json& j, ChapterData& chapter);
void to_json(nlohmann::json& j, const AllChapterData& data);
void from_json(const nlohmann::json& j, AllChapterData& data);

class ChapterManager : public ClassSingleton<ChapterManager> {
public:
    static constexpr const char* CONFIG_PATH = "Config/ChapterConfig";
    static constexpr int LAST_REWARD_ROW = 9;  // chapters past it use its reward row
    static constexpr int FALLBACK_COINS = 2000;
    static constexpr int FALLBACK_EXP = 200;

    ChapterManager();  // reads the configuration resource

    // The configuration text as the manager reads it: nullopt for an empty text and (logged) for one
    // that is not JSON or not of the configuration's shape.
    static std::optional<AllChapterData> ParseConfig(std::string_view text);

    // The parsed configuration; null while none was read (missing, empty or malformed resource).
    const AllChapterData* GetAllChapterData() const;
    // The first entry with that id; null when absent.
    const ChapterData* GetChapterById(int chapterId) const;
    // Its level count; 0 for a chapter the configuration does not list.
    int CurrentChapterLevelCount(int chapterId) const;
    // The rewards for finishing `chapter`: the ChapterRewards row min(chapter, 9), or 2000 coins and
    // 200 account experience when there is no such row.
    std::vector<RewardContext> GetRewards(int chapter) const;

private:
    void LoadConfig();

    std::optional<AllChapterData> allChapterData_;
};
