// The ratio the quest dialog sorts and fills by: never NaN or infinite, a target of 0 or less counts
// as done. The goal text of each quest type, a stage target shown as chapter and level of the chapter
// configuration.

#include "meta/quest/QuestText.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/records/Quest.h"
#include "engine/resources/Resources.h"
#include "tests/meta/quest/QuestFixture.h"
#include "ui/lang/LanguageManager.h"

namespace {

// Checks QuestText on Quest objects filled by hand: Ratio from progress and target, ToString from
// type and target. The ratio test needs no database, while the text test builds on QuestFixture
// because a stage target is translated through the chapter configuration.
TEST(QuestText, RatioIsProgressOverTargetAndOneForATargetOfZeroOrLess) {
    struct Row {
        // The ratio is not capped at 1: 12 of 6 gives 2, so a caller that fills a bar has to
        // expect values above 1.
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

class QuestTextTest : public QuestFixture {};

TEST_F(QuestTextTest, EachTypeHasItsGoalAndAStageTargetIsShownAsChapterAndLevel) {
    // Chapters of 20 and 30 levels. Stage 20 is the last of chapter 1, stage 21 opens chapter 2 as
    // 2-1, and stage 50 is 20 + 30, so 2-30.
    UseChapters({20, 30});
    engine::Resources::SetRoot(std::string(IDLEHERO_SOURCE_DIR) + "/res");  // the shipped texts
    LanguageManager::Instance().SelectLang("en");
    struct Row {
        QuestType type;
        int target;
        const char* text;
    } rows[] = {{QuestType::CompleteStage, 3, "Complete Stage: 1-3"},
                {QuestType::CompleteStage, 20, "Complete Stage: 1-20"},
                {QuestType::CompleteStage, 21, "Complete Stage: 2-1"},
                {QuestType::CompleteStage, 50, "Complete Stage: 2-30"},
                {QuestType::CompleteChapter, 4, "Complete Chapter 4"},
                {QuestType::AcquireHeroes, 5, "Acquire 5 Heroes"},
                {QuestType::AcquireEliteHeroes, 2, "Collect 2 Elite Heroes"},
                {QuestType::AccumulateCoins, 60000, "Accumulate a Total of 60K Gold Coins"},
                {QuestType::AccumulateCoins, 9999, "Accumulate a Total of 9999 Gold Coins"},
                {QuestType::ReachLevelForHero, 10, "Reach Level 10 With A Hero"},
                {static_cast<QuestType>(9), 4, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Quest quest;
        quest.QuestType = row.type;
        quest.Target = row.target;
        EXPECT_EQ(QuestText::ToString(quest), row.text);
    }
    // The same target under a first chapter of 5 levels: 21 - 5 = 16, so 2-16.
    UseChapters({5, 30});
    Quest stage;
    stage.QuestType = QuestType::CompleteStage;
    stage.Target = 21;
    EXPECT_EQ(QuestText::ToString(stage), "Complete Stage: 2-16") << "chapter and level follow the configuration";
}

}  // namespace
