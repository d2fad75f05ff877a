#include "data/records/ChapterConfig.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/DatabaseHelper.h"
#include "data/io/JsonNumbers.h"
#include "data/io/JsonTessel.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Services.h"

void to_json(nlohmann::json& j, const ChapterLevelCount& chapter) {
    j = nlohmann::json{{"id", chapter.id}, {"levelCount", chapter.levelCount}};
}
void from_json(const nlohmann::json& j, ChapterLevelCount& chapter) {
    chapter = ChapterLevelCount{};
    ReadJsonInt(j, "id", chapter.id);
    ReadJsonInt(j, "levelCount", chapter.levelCount);
}

namespace {

struct ResourceChapterData {
    std::vector<ChapterLevelCount> allChapterData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ResourceChapterData, allChapterData)

class ResourceChapterConfig : public IChapterConfig {
public:
    const std::vector<ChapterLevelCount>& Chapters() override {
        if (!loaded_) {
            loaded_ = true;
            if (auto data = JsonTessel::ParseJsonFromRes<ResourceChapterData>("Config/ChapterConfig")) chapters_ = data->allChapterData;
        }
        return chapters_;
    }

private:
    bool loaded_ = false;
    std::vector<ChapterLevelCount> chapters_;
};

}  // namespace

IChapterConfig& ChapterConfig::Current() {
    if (IChapterConfig* installed = engine::Services::Find<IChapterConfig>()) return *installed;
    static engine::ProcessLocal<ResourceChapterConfig> fromResource("data.ChapterConfig.resource");
    return *fromResource;
}

std::unique_ptr<IChapterConfig> ChapterConfig::FromResource() { return std::make_unique<ResourceChapterConfig>(); }

std::optional<int> ChapterConfig::LevelCount(int chapterId) {
    for (const ChapterLevelCount& chapter : Current().Chapters()) {
        if (chapter.id == chapterId) return chapter.levelCount;
    }
    return std::nullopt;
}

ChapterManager& ChapterManager::Instance() {
    static engine::ProcessLocal<ChapterManager> instance("data.ChapterManager");
    return *instance;
}

const AllChapterData* ChapterManager::GetAllChapterData() {
    data_.allChapterData = ChapterConfig::Current().Chapters();
    return data_.allChapterData.empty() ? nullptr : &data_;
}

const ChapterData* ChapterManager::GetChapterById(int chapterId) {
    for (const ChapterData& chapter : ChapterConfig::Current().Chapters()) {
        if (chapter.id == chapterId) return &chapter;
    }
    return nullptr;
}

int ChapterManager::CurrentChapterLevelCount(int chapterId) {
    const ChapterData* chapter = GetChapterById(chapterId);
    return chapter ? chapter->levelCount : 0;
}

std::vector<RewardContext> ChapterManager::GetRewards(int chapter) {
    const int key = std::min(chapter, LAST_REWARD_ROW);
    if (std::optional<ChapterRewards> row = DatabaseHelper::Instance().GetChapterFinishRewards(key)) {
        return row->ParseRewardContexts();
    }
    return {RewardContext(StoreItemKeys::Coins, FALLBACK_COINS, StoreType::Currency),
            RewardContext(StoreItemKeys::Exp, FALLBACK_EXP, StoreType::Currency)};
}
