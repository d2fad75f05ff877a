/*
 * Chooses which levels the strip shows, hands them to the nodes and sets the bar from the same
 * window.
 */
#include "meta/chapter/LevelContent.h"

#include <algorithm>

#include "data/records/AccountRecord.h"
#include "data/records/ChapterConfig.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/chapter/LevelNodeItem.h"

void LevelContent::ResetBottomLevelId() {
    if (comingSoon) comingSoon->GetSceneObject()->SetActive(false);
    const int n = static_cast<int>(levelNodeItems.size());
    totalNodeCount = n;
    const AccountRecord& account = AccountRecord::Instance();
    chapter = account.CurrentChapter;
    currentLevelByChapter = account.CurrentLevelByChapter;
    // The page calculation below divides by n.
    if (n == 0) return;
    const int c = currentLevelByChapter;
    const int levels = ChapterManager::Instance().CurrentChapterLevelCount(chapter);
    // For n = 5, c = 9 and 20 levels: the page starts at 6, centring gives 7, so 7 to 11 show. At
    // c = 19 the end limit lowers 17 to 16.
    headLevel = ((c - 1) / n) * n + 1;
    headLevel = std::max(headLevel, c - n / 2);
    headLevel = std::min(headLevel, levels - n + 1);
    // Comes last because a chapter of 3 levels makes the end limit -1.
    headLevel = std::max(headLevel, 1);
    for (int i = 0; i < n; ++i) {
        LevelNodeItem* node = levelNodeItems[static_cast<std::size_t>(i)].Get();
        if (node == nullptr) continue;
        const int level = headLevel + i;
        node->SetUp(chapter, level <= levels ? level : LevelNodeItem::NO_LEVEL, nullptr);
    }
    if (progressScroll) progressScroll->SetFillAmount(ProgressSize());
}

float LevelContent::ProgressSize() const {
    if (totalNodeCount <= 0) return 0.f;
    // With c = 9 and headLevel 7 the bar is 3 / 6 = 0.5.
    return std::clamp(static_cast<float>(currentLevelByChapter - headLevel + 1) / static_cast<float>(totalNodeCount + 1), 0.f, 1.f);
}
