#pragma once
// [SECTION] QuestContentLint
// The campaign chains and arena themes of a resource folder laid out as res/: in every Campaign_*.csv
// each chain (rows of one QuestType) numbers its steps 1..n with no repeat or gap, and the theme list
// "Config/tme_actcfg.json" holds theme 1 and only known theme types. Problems are readable lines.

#include <string>
#include <vector>

class QuestContentLint {
public:
    static constexpr const char* CAMPAIGN_FILES[] = {"Campaign_CompleteStage", "Campaign_CompleteChapter",
                                                    "Campaign_AcquireHeroes", "Campaign_AccumulateCoins",
                                                    "Campaign_ReachLevelForHero"};

    explicit QuestContentLint(std::string root) : root_(std::move(root)) {}
    void CheckCampaign();
    void CheckThemes();  // the types named; their templates and pictures are checked by the theme tests
    const std::vector<std::string>& Problems() const { return problems_; }
    std::vector<std::string> ThemeTypes() const { return themeTypes_; }  // the types the list names

private:
    std::string root_;
    std::vector<std::string> problems_;
    std::vector<std::string> themeTypes_;
};
