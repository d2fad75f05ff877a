// A new player's first steps played by the play driver on a fresh save, as a player would with the
// mouse: the home strip at 1-1, Start (the first level fights by itself) with the first hero on slot
// 1, the win, back home at 1-2, the next fight from the battle button, and at 1-3 the recruit entry's
// hand, one tap, one recruit, and the merge guide from slot 0 to slot 1.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/PlayScript.h"
#include "engine/core/Log.h"
#include "tests/engine/TempFolder.h"
#include "tests/content/PlayQuietly.h"

namespace {

constexpr const char* SCRIPT =
    "expect \"Begin\" within 5s\n"
    "dump\n"                               // 1: home, fresh
    "tap \"Battle\"\n"
    "wait 20f\n"
    "dump\n"                               // 2: the first board, before its fight starts by itself
    "expect \"Victory\" within 120s\n"
    "tap \"Continue\"\n"
    "expect \"Back\" within 5s\n"
    "wait 1s\n"
    "tap \"Back\"\n"
    "expect \"Begin\" within 5s\n"
    "wait 1s\n"
    "dump\n"                               // 3: home after the win
    "tap startBtn\n"
    "expect \"Back\" within 5s\n"
    "wait 1s\n"
    "tap battleButton\n"
    "expect \"Victory\" within 120s\n"
    "tap \"Continue\"\n"
    "expect \"Click to get more heroes\" within 5s\n"
    "dump\n"                               // 4: the recruit hand on 1-3
    "tap recruitEntry\n"
    "expect \"Collect\" within 2s\n"
    "wait 1s\n"
    "dump\n"                               // 5: the reveal
    "tap collectBtn\n"
    "wait 2s\n"
    "dump\n";                              // 6: the recruit on the board, the merge guide

class FirstStepsPlayTest : public ::testing::Test {
protected:
    engine::testing::TempFolder folder{"first-steps"};
};

// The text between the n-th occurrence of `marker` (0-based) and the next one, or the end.
std::string Section(const std::string& out, const std::string& marker, int n) {
    std::size_t at = std::string::npos;
    std::size_t from = 0;
    for (int i = 0; i <= n; ++i) {
        at = out.find(marker, from);
        if (at == std::string::npos) return {};
        from = at + marker.size();
    }
    const std::size_t end = out.find(marker, from);
    return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace

TEST_F(FirstStepsPlayTest, FromAFreshSaveToTheFirstRecruitAndItsMergeGuide) {
    const std::string file = folder.File("first-steps.play");
    std::ofstream(file) << SCRIPT;
    const playtest::Played run = playtest::PlayQuietly(file, folder.File("data"));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string played = "\n" + run.out;  // every root of a dump starts a line

    // Home, fresh: the strip's current level (the one with the light) is 1-1.
    const std::string home1 = Section(played, "\nHome\n", 0);
    ASSERT_FALSE(home1.empty()) << played;
    EXPECT_NE(home1.find("              node1\n                light\n"), std::string::npos) << home1;
    EXPECT_EQ(Count(home1, "                light\n"), 1) << home1;

    // The first board: the first hero (034) on slot 1, nothing else of ours.
    const std::string board1 = Section(played, "\nBattle\n", 0);
    ASSERT_FALSE(board1.empty()) << played;
    EXPECT_NE(board1.find("    role\n      1\n        HeroContainer\n          034\n"), std::string::npos) << board1;

    // Home after the win: the light moved to 1-2.
    const std::string home2 = Section(played, "\nHome\n", 1);
    ASSERT_FALSE(home2.empty()) << played;
    EXPECT_NE(home2.find("              node2\n                light\n"), std::string::npos) << home2;
    EXPECT_EQ(Count(home2, "                light\n"), 1) << home2;

    // 1-3: the hand shows, and then one recruit: the reveal, the second card, the merge guide.
    EXPECT_NE(played.find("\nCommonGuideDialog\n"), std::string::npos) << played;
    EXPECT_NE(played.find("levelText [text \"1-3\"]"), std::string::npos);
    EXPECT_NE(played.find("      recruitEntry [button]\n        cost\n          coin\n          price [text \"Free\"]\n"
                          "        textGuide\n          text [text \"Click to get more heroes\"]\n        hand\n"),
              std::string::npos)
        << "the hand and its text on the recruit entry, its draw free";
    const std::string reveal = Section(played, "CardDialog\n", 0);
    ASSERT_FALSE(reveal.empty()) << played;
    EXPECT_NE(reveal.find("[text \"New Hero\"]"), std::string::npos) << reveal;
    EXPECT_EQ(Count(played, "CardDialog\n"), 1) << "one recruit";
    const std::size_t lastBoard = played.rfind("\nBattle\n");
    ASSERT_NE(lastBoard, std::string::npos);
    const std::string board3 = played.substr(lastBoard);
    EXPECT_EQ(Count(board3, "HeroSelectionItem [button]"), 2) << board3;
    EXPECT_NE(board3.find("    role\n      0\n        HeroContainer\n          034\n"), std::string::npos) << board3;
    EXPECT_NE(board3.find("      1\n        HeroContainer\n          034\n"), std::string::npos) << board3;
    EXPECT_NE(board3.find("\nDragGuideDialog\n"), std::string::npos) << "the merge guide" << board3;
    EXPECT_EQ(board3.find("\nCommonGuideDialog\n"), std::string::npos) << "the hand went with the tap";

    // What the save keeps: the recruit hand done, the second guided recruit used.
    std::ifstream prefs(folder.File("data") + "/prefs.json");
    std::stringstream text;
    text << prefs.rdbuf();
    EXPECT_NE(text.str().find("\"first_recruit_guide\":1"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"common_recruit_guide\":2"), std::string::npos) << text.str();
}
