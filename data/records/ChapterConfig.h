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

struct ChapterLevelCount {
    int id = 0;
    int levelCount = 0;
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
