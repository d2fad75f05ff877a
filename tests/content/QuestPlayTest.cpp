// The campaign quests played with the mouse as a player would: three stages won, home through the coin
// counter, the quest entry, the finished stage quest collected; the counters arrive at the new balances.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "content/PlayScript.h"
#include "engine/core/Log.h"
#include "tests/engine/TempFolder.h"
#include "tests/content/PlayQuietly.h"

TEST(QuestPlayTest, ThreeStagesWonThenTheStageQuestCollectedFromTheHomeEntry) {
    engine::testing::TempFolder folder("quest-play");
    const std::string file = folder.File("quest.play");
    std::ofstream(file) << "expect \"Begin\" within 5s\n"
                           "tap \"Battle\"\n"
                           "expect \"Continue\" within 120s\n"
                           "tap \"Continue\"\n"
                           "wait 30f\n"
                           "tap \"Battle\"\n"  // the next stage starts from the HUD's battle button
                           "expect \"Continue\" within 120s\n"
                           "tap \"Continue\"\n"
                           "wait 30f\n"
                           "tap \"Battle\"\n"  // the next stage starts from the HUD's battle button
                           "expect \"Continue\" within 120s\n"
                           "tap \"Continue\"\n"
                           "wait 2s\n"
                           "expect \"1000K\"\n"       // 999999 and the three battles' coins
                           "tap CoinsCounter\n"       // back home, on the shop page
                           "wait 2s\n"
                           "tap \"Home\"\n"
                           "wait 1s\n"
                           "tap questEntry\n"
                           "wait 1s\n"
                           "expect \"Complete Stage: 1-3\"\n"
                           "expect \"Completed\"\n"
                           "tap QuestCell1/claimBtn\n"  // the finished quest sorts first
                           "expect \"1003K\" within 3s\n"  // 2900 coins
                           "expect \"220\" within 3s\n"    // 20 gems
                           "expect \"Complete Stage: 1-5\"\n";
    const playtest::Played played = playtest::PlayQuietly(file, folder.File("data"));
    EXPECT_EQ(played.status, 0) << played.err << "\n" << played.out;
}
