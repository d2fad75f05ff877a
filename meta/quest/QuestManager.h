#pragma once
// [SECTION] QuestManager
// The entry point of the campaign quests: made on first use of Instance() (which reads the chains),
// forgotten by the process reset.

#include <memory>
#include <vector>

#include "meta/quest/Campaign.h"

class QuestManager {
public:
    static QuestManager& Instance();

    std::vector<QuestPtr>& CurrentCampaignQuests() { return campaign.GetCurrentQuests(); }
    void UpdateMainQuest(QuestType type, int num) { campaign.UpdateQuestProgress(type, num); }
    // Campaign::CompleteQuest.
    QuestPtr CompleteMainQuest(QuestPtr quest, bool* paid = nullptr) { return campaign.CompleteQuest(std::move(quest), paid); }

    Campaign campaign;
};
