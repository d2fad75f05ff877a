// The ratio the quest dialog sorts and fills by: never NaN or infinite, a target of 0 or less counts
// as done.

#include "meta/quest/QuestText.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/records/Quest.h"

namespace {

TEST(QuestText, RatioIsProgressOverTargetAndOneForATargetOfZeroOrLess) {
    struct Row {
        int progress, target;
        float ratio;
    } rows[] = {{0, 0, 1.f}, {5, 0, 1.f}, {0, -1, 1.f}, {3, 3, 1.f}, {1, 4, 0.25f}, {0, 10, 0.f}, {12, 6, 2.f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.progress) + "/" + std::to_string(row.target));
        Quest quest;
        quest.Progress = row.progress;
        quest.Target = row.target;
        const float ratio = QuestText::Ratio(quest);
        EXPECT_TRUE(std::isfinite(ratio));
        EXPECT_FLOAT_EQ(ratio, row.ratio);
        EXPECT_EQ(quest.IsFinish(), row.progress >= row.target);
    }
}

}  // namespace
