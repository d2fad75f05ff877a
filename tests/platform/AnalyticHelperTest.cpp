/*
 * Checks the texts that analytics events carry: the level tag, the hero's name with its level, and
 * filled-in formats. The tag comes from the current chapter and level in the account record, so
 * the tests set these first and then read the reports back from the recorded platform calls.
 */
#include "platform/analytics/AnalyticHelper.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "data/records/HeroData.h"
#include "platform/analytics/BattleAnalytics.h"

namespace {

class AnalyticHelperTest : public PlatformDbTest {};

TEST_F(AnalyticHelperTest, LevelTagsPadToFourDigitsAndKeepMore) {
    struct Row {
        int chapter, level;
        const char* tag;
    };
    // Four digits are a minimum width and not a limit: 15 becomes 0015, while 12345 and 123456 go
    // out whole.
    const Row rows[] = {{2, 15, "L0002_0015"}, {1, 1, "L0001_0001"}, {9, 280, "L0009_0280"},
                        {12345, 7, "L12345_0007"}, {3, 123456, "L0003_123456"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        EXPECT_EQ(AnalyticHelper::FormatLevelTag(row.chapter, row.level), row.tag);
    }
    AccountRecord& account = AccountRecord::Instance();
    account.CurrentChapter = 2;
    account.CurrentLevel = 15;
    EXPECT_EQ(AnalyticHelper::GetAnalyticLevel(), "L0002_0015");
}

TEST_F(AnalyticHelperTest, TheBattleReportsCarryTheTagAndUpgradesTheHerosNameAndLevel) {
    AccountRecord& account = AccountRecord::Instance();
    account.CurrentChapter = 1;
    account.CurrentLevel = 3;
    BattleAnalytics battle;
    battle.LevelEnter();
    // The level moves on between the reports, so the enter event carries L0001_0003 and both end
    // events L0001_0004: the tag is read anew for each report and not kept from LevelEnter.
    account.CurrentLevel = 4;
    battle.LevelEnd(true);
    battle.LevelEnd(false);

    HeroData hero;
    hero.HeroId = 34;
    hero.Lv = 6;
    hero.Hero = std::make_shared<Hero>();
    hero.Hero->Name = "Archer";
    // The label joins name and level with an @, here Archer@6, and the source goes into the last
    // field.
    battle.UpgradeHero(hero, AnalyticHelper::SOURCE_GAME_DRAG_MERGE);
    hero.Hero.reset();  // a record without its hero row is named by its id
    AnalyticHelper::UpgradeHeroLog(hero, AnalyticHelper::SOURCE_DETAIL_PAGE);

    EXPECT_EQ(platform->CallsOf("ReportEvent"), (std::vector<std::string>{
                                                    "ReportEvent(level_enter,L0001_0003,)",
                                                    "ReportEvent(level_finish,L0001_0004,)",
                                                    "ReportEvent(level_fail,L0001_0004,)",
                                                    "ReportEvent(upgrade_hero,Archer@6,game_drag_merge)",
                                                    "ReportEvent(upgrade_hero,34@6,detail_page)",
                                                }));
    EXPECT_EQ(AnalyticHelper::Fill(AnalyticHelper::DRAW_CONNECT_FORMAT, "Super"), "Super_common_connect");
}

}  // namespace
