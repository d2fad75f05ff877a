/*
 * Turns a quest's type and target into localized text and its progress into a number for display
 * and sorting.
 */
#include "meta/quest/QuestText.h"

#include "data/records/AccountRecord.h"
#include "data/records/Quest.h"
#include "foundation/util/CorvaUtil.h"
#include "ui/lang/LocalizedText.h"

std::string QuestText::ToString(const Quest& quest) {
    const std::string target = std::to_string(quest.Target);
    switch (quest.QuestType) {
        case QuestType::CompleteStage: {
            int chapter = 0, level = 0;
            // Fills both outputs: the target is one running stage number, while the text wants
            // chapter and level apart.
            AccountRecord::TotalLevelToChapterLevel(quest.Target, chapter, level);
            return LocalizedText::Format("quest_complete_stage", {std::to_string(chapter), std::to_string(level)});
        }
        case QuestType::CompleteChapter: return LocalizedText::Format("quest_complete_chapter", {target});
        case QuestType::AcquireHeroes: return LocalizedText::Format("quest_acquire_heroes", {target});
        case QuestType::AcquireEliteHeroes: return LocalizedText::Format("quest_collect_elite_heroes", {target});
        case QuestType::AccumulateCoins:
            return LocalizedText::Format("quest_accumulate_coins", {CorvaUtil::FormatString(quest.Target)});
        case QuestType::ReachLevelForHero: return LocalizedText::Format("quest_reach_level_for_hero", {target});
    }
    // Reached by a type value without a case above.
    return {};
}

float QuestText::Ratio(const Quest& quest) {
    // Also keeps the division below from a zero divisor.
    if (quest.Target <= 0) return 1.f;
    // Nothing caps the result: 3 of 4 gives 0.75, 6 of 4 gives 1.5.
    return static_cast<float>(quest.Progress) / static_cast<float>(quest.Target);
}
