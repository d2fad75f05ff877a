#pragma once
// [SECTION] QuestText
// The goal text of a quest (what Quest.ToString gives in the quest dialog), in the current language:
// "Complete Stage: {0}-{1}" (chapter and level of the target stage), "Complete Chapter {0}",
// "Acquire {0} Heroes", "Collect {0} Elite Heroes", "Accumulate a Total of {0} Gold Coins" (the
// target shortened, 12000 -> 12K), "Reach Level {0} With A Hero"; "" for any other type.

#include <string>

struct Quest;

namespace QuestText {
std::string ToString(const Quest& quest);
// The ratio shown and sorted by: Progress / Target, and 1 for a target of 0 or less (finished).
float Ratio(const Quest& quest);
}  // namespace QuestText
