// The home page's level strip: which levels its five nodes show, their looks and the progress bar,
// for a 30-level chapter, a 3-level one and a chapter the configuration lacks.

#include "meta/chapter/LevelContent.h"

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/chapter/LevelNodeItem.h"
#include "tests/data/records/GameDbFixture.h"

namespace {

class LevelContentTest : public GameDbFixture {
protected:
    // Process-wide state is cleared before the database fixture starts, so nothing from an earlier
    // test is picked up. Chapter 1 then has 30 levels and chapter 2 has 3, while chapter 3 does
    // not exist.
    void SetUp() override {
        engine::ProcessState::ResetAll();
        GameDbFixture::SetUp();
        UseChapters({30, 3});
    }
    // Runs in the reverse order of SetUp: the database fixture ends first, then the process state
    // is cleared.
    void TearDown() override {
        GameDbFixture::TearDown();
        engine::ProcessState::ResetAll();
    }
    // A strip of five nodes with its bar.
    LevelContent& Strip() {
        engine::SceneObject* root = engine::SceneObject::Create("strip");
        auto* content = root->AddComponent<LevelContent>();
        content->progressScroll = engine::Ref<engine::Image>(engine::SceneObject::Create("bar", root)->AddComponent<engine::Image>());
        for (int i = 0; i < 5; ++i) {
            auto* node = engine::SceneObject::Create("node", root)->AddComponent<LevelNodeItem>();
            // The order must match the values of LevelNodeItem::State, because the test uses the
            // state as an index into this list.
            node->nodeImgSprites = {"passed", "current", "locked"};
            node->nodeImg = engine::Ref<engine::Image>(engine::SceneObject::Create("img", node->GetSceneObject())->AddComponent<engine::Image>());
            content->levelNodeItems.emplace_back(node);
        }
        return *content;
    }
    static std::vector<int> Levels(const LevelContent& strip) {
        std::vector<int> ids;
        for (const auto& node : strip.levelNodeItems) ids.push_back(node->id);
        return ids;
    }
};

TEST_F(LevelContentTest, TheStripShowsAWindowOfTheChapterWithTheCurrentLevelInTheMiddleAndNeverPastItsEnd) {
    // The progress is the place of the current level within the window, counted from one, over
    // six. Level 4 is third in 2 to 6, giving 3/6, and level 29 is fourth in 26 to 30, giving 4/6.
    // Level 30 keeps the window of 29, so only the bar moves on, to 5/6. Nodes beyond the
    // chapter's last level get the id -1, which for a missing chapter means all five.
    struct Row {
        int chapter, level;
        std::vector<int> shown;
        float progress;
    } rows[] = {
        {1, 1, {1, 2, 3, 4, 5}, 1.f / 6},   {1, 4, {2, 3, 4, 5, 6}, 3.f / 6},      {1, 5, {3, 4, 5, 6, 7}, 3.f / 6},
        {1, 6, {6, 7, 8, 9, 10}, 1.f / 6},  {1, 29, {26, 27, 28, 29, 30}, 4.f / 6}, {1, 30, {26, 27, 28, 29, 30}, 5.f / 6},
        {2, 2, {1, 2, 3, -1, -1}, 2.f / 6}, {3, 1, {-1, -1, -1, -1, -1}, 1.f / 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("chapter " + std::to_string(row.chapter) + " level " + std::to_string(row.level));
        // The account record is the strip's only source for the chapter and level of this row, so
        // both are set before ResetBottomLevelId.
        AccountRecord::Instance().CurrentChapter = row.chapter;
        AccountRecord::Instance().CurrentLevelByChapter = row.level;
        LevelContent& strip = Strip();
        strip.ResetBottomLevelId();
        EXPECT_GE(strip.headLevel, 1);
        EXPECT_EQ(Levels(strip), row.shown);
        EXPECT_FLOAT_EQ(strip.progressScroll->FillAmount(), row.progress);
        for (const auto& node : strip.levelNodeItems) {
            // The -1 case has to be tested first, since -1 is also below the current level and
            // would otherwise count as passed.
            const LevelNodeItem::State expected = node->id == -1            ? LevelNodeItem::Locked
                                                  : node->id < row.level   ? LevelNodeItem::Passed
                                                  : node->id == row.level ? LevelNodeItem::Current
                                                                          : LevelNodeItem::Locked;
            EXPECT_EQ(node->state, expected) << "level " << node->id;
            EXPECT_EQ(node->nodeImg->Sprite(), node->nodeImgSprites[static_cast<std::size_t>(expected)]);
        }
        // Each row builds a strip of its own, so the finished one is removed before the next.
        engine::SceneObject::Destroy(strip.GetSceneObject());
    }
}

TEST_F(LevelContentTest, NodesOfAnEarlierChapterArePassedAndOfALaterOneLocked) {
    AccountRecord::Instance().CurrentChapter = 2;
    AccountRecord::Instance().CurrentLevelByChapter = 1;
    LevelContent& strip = Strip();
    LevelNodeItem& node = *strip.levelNodeItems[0];
    // The chapter outranks the level: level 30 of chapter 1 is passed although the account stands
    // at level 1, and level 1 of chapter 3 is locked although the level numbers are equal.
    node.SetUp(1, 30, nullptr);
    EXPECT_EQ(node.state, LevelNodeItem::Passed);
    node.SetUp(3, 1, nullptr);
    EXPECT_EQ(node.state, LevelNodeItem::Locked);
    int soon = 0;
    // The callback runs within SetUp itself, without a click, so the counter can be checked right
    // away.
    node.SetUp(-1, 4, [&] { ++soon; });
    EXPECT_EQ(soon, 1) << "a node without a chapter asks for the coming-soon text";
}

}  // namespace
