/*
 * Loads the chapter list from a resource when the manager is built and answers lookups from that
 * copy. A missing or malformed resource leaves the list unset, and the lookups then give null or 0
 * instead of failing. Finish rewards do not depend on the list: they come from the database, with
 * a fixed payout as fallback.
 */
#include "data/records/ChapterConfig.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "data/DatabaseHelper.h"
#include "data/io/JsonNumbers.h"
#include "data/io/JsonTessel.h"
#include "engine/resources/Resources.h"

void to_json(nlohmann::json& j, const ChapterData& chapter) {
    j = nlohmann::json{{"id", chapter.id}, {"levelCount", chapter.levelCount}};
}
void from_json(const nlohmann::json& j, ChapterData& chapter) {
    // Cleared first, so a number that is not accepted leaves 0 and not an earlier value.
    chapter = ChapterData{};
    ReadJsonInt(j, "id", chapter.id);
    ReadJsonInt(j, "levelCount", chapter.levelCount);
}
void to_json(nlohmann::json& j, const AllChapterData& data) { j = nlohmann::json{{"allChapterData", data.allChapterData}}; }
void from_json(const nlohmann::json& j, AllChapterData& data) {
    // Not an object, or a list that is not an array of chapters: the reader's type error (no configuration).
    data.allChapterData = j.value("allChapterData", std::vector<ChapterData>{});
}

ChapterManager::ChapterManager() { LoadConfig(); }

std::optional<AllChapterData> ChapterManager::ParseConfig(std::string_view text) {
    return JsonTessel::ParseJsonText<AllChapterData>(text);
}

void ChapterManager::LoadConfig() {
    const std::optional<std::string> text = engine::Resources::LoadText(CONFIG_PATH);
    allChapterData_ = text ? ParseConfig(*text) : std::nullopt;
}

const AllChapterData* ChapterManager::GetAllChapterData() const {
    // Points into the manager's own copy, so the pointer must not outlive the manager.
    return allChapterData_ ? &*allChapterData_ : nullptr;
}

const ChapterData* ChapterManager::GetChapterById(int chapterId) const {
    if (!allChapterData_) return nullptr;
    for (const ChapterData& chapter : allChapterData_->allChapterData) {
        if (chapter.id == chapterId) return &chapter;
    }
    return nullptr;
}

int ChapterManager::CurrentChapterLevelCount(int chapterId) const {
    const ChapterData* chapter = GetChapterById(chapterId);
    return chapter ? chapter->levelCount : 0;
}

std::vector<RewardContext> ChapterManager::GetRewards(int chapter) const {
    // Chapter 12 reads row 9, while chapter 4 reads its own row.
    const int key = std::min(chapter, LAST_REWARD_ROW);
    if (std::optional<ChapterRewards> row = DatabaseHelper::Instance().GetChapterFinishRewards(key)) {
        return row->ParseRewardContexts();
    }
    return {RewardContext(StoreItemKeys::Coins, FALLBACK_COINS, StoreType::Currency),
            RewardContext(StoreItemKeys::Exp, FALLBACK_EXP, StoreType::Currency)};
}
