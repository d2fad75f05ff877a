#pragma once
// [SECTION] Campaign
// The campaign quest chains: one chain per quest type, each a run of steps (CampaignConfig rows
// numbered by QuestId). The current step of every chain under way is one stored Quest row; progress is
// measured from the account and its counters, never counted step by step.
//
// A chain that has paid its last step stays ended: its row is kept with QuestId ENDED_STEP (and not
// deleted), so neither a restart nor an emptied list starts it again and a met step never pays twice.
//
// A claim (CompleteQuest) pays only a current, finished quest of a chain still under way; the grant
// and the chain's advance are one transaction, and memory is put back when it is refused.

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "data/records/Quest.h"
#include "data/tables/CampaignConfig.h"

using QuestPtr = std::shared_ptr<Quest>;

class Campaign {
public:
    static constexpr int ENDED_STEP = -1;  // QuestId of the kept row of an ended chain
    static constexpr int ENDED_TARGET = -1;

    Campaign();  // reads the stored quests and the steps (construction rules)

    // The live list (callers may reorder it); fills an empty list with the first step of every chain
    // not yet ended, then measures every quest.
    std::vector<QuestPtr>& GetCurrentQuests();
    std::vector<QuestPtr>& CurrentQuests() { return GetCurrentQuests(); }
    // Developer key: adds num to the first current quest of that type and saves it.
    void UpdateQuestProgress(QuestType type, int num);
    // Pays a current, finished quest and advances its chain: the next step (same object), or the same
    // object with Target -1 when the chain ended. A quest that is not current, not finished or already
    // ended pays nothing and is returned unchanged; so is one whose claim the database refused.
    // `paid` (optional) says whether the claim landed. A landed claim flies its coins, gems and hero
    // experience to their counters (AnimationCollector); a refused one flies nothing.
    QuestPtr CompleteQuest(QuestPtr quest, bool* paid = nullptr);  // by value: it may leave the list

    // The measure of a quest type now (stages cleared, chapters cleared, counters, best hero level).
    static int Measure(QuestType type);
    // Whether the chain of that type has ended (its last step paid).
    bool IsEnded(QuestType type) const { return endedTypes_.count(type) != 0; }

    // Rule steps, public for the dialog and tests.
    static void SetQuestParameter(Quest& quest, const CampaignConfig& config);
    static void CheckQuestProgress(Quest& quest);

private:
    void LoadCampaignQuestByType();
    void MatchQuestContext();
    QuestPtr GenerationNewCampaignQuest(const CampaignConfig& config);
    bool IsCurrent(const QuestPtr& quest) const;

    std::vector<QuestPtr> currentQuests;
    std::map<QuestType, std::map<int, CampaignConfig>> campaignConfigDict;
    std::vector<QuestType> typeOrder_;  // the order the types were first met in the rows
    std::set<QuestType> endedTypes_;
    std::map<QuestType, Quest> endedRows_;  // the kept rows of ended chains
};
