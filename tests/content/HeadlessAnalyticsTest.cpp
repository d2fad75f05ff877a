// The desktop's analytics file over three battles of the headless main road: each battle enters with
// the level tag of the progress and ends with "level_finish" carrying the progress after the win (or
// "level_fail" with the same tag).

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/HeadlessRoad.h"
#include "tests/engine/TempFolder.h"

namespace {

std::string Tag(int chapter, int level) {
    char tag[32];
    std::snprintf(tag, sizeof(tag), "L%04d_%04d", chapter, level);
    return tag;
}

TEST(HeadlessAnalyticsTest, TheLevelTagsOfThreeBattlesFollowTheProgress) {
    engine::testing::TempFolder folder("analytics");
    HeadlessOptions options;
    options.seed = 3;
    options.levels = 3;
    options.dataDir = folder.Path();
    std::ostringstream out, err;
    ASSERT_EQ(HeadlessRoad::Run(options, out, err), 0) << err.str();

    // The expected reports from the printed battle lines: "battle <chapter>-<level> <win|loss> ...".
    // The first chapter's levels are also the overall level numbers.
    std::vector<std::pair<std::string, std::string>> expected;
    const std::regex battle(R"(^battle (\d+)-(\d+) (win|loss) )");
    std::istringstream lines(out.str());
    int battles = 0;
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, battle)) continue;
        ++battles;
        const int chapter = std::stoi(m[1]);
        const int level = std::stoi(m[2]);
        ASSERT_EQ(chapter, 1);
        // The home page's start button, labelled by level: only for the first, since within a chapter the
        // result's continue goes straight into the next battle.
        if (battles == 1) expected.emplace_back("home", Tag(chapter, level));
        expected.emplace_back("level_enter", Tag(chapter, level));
        if (m[3] == "win") {
            expected.emplace_back("level_finish", Tag(chapter, level + 1));
        } else {
            expected.emplace_back("level_fail", Tag(chapter, level));
        }
    }
    ASSERT_EQ(battles, 3) << out.str();

    std::ifstream file(folder.Path() + "/analytics.jsonl");
    ASSERT_TRUE(file) << "no analytics file in the data folder";
    std::vector<std::pair<std::string, std::string>> reported;
    for (std::string line; std::getline(file, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        EXPECT_EQ(event["operation"], "ReportEvent");
        const std::string category = event["category"];
        if (category == "home") {
            EXPECT_EQ(event["action"], "battle");
            reported.emplace_back(category, event["label"]);
        } else if (category.rfind("level_", 0) == 0) {
            EXPECT_EQ(event["label"], "");
            reported.emplace_back(category, event["action"]);
        }
    }
    EXPECT_EQ(reported, expected);
}

}  // namespace
