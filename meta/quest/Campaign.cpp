/*
 * Runs the campaign quest chains from stored rows and configured steps. The constructor sorts the
 * stored rows into current and ended ones, loads the steps still ahead, and then gives the current
 * quests the target and rewards of their matching step; that order matters, because loading looks
 * up the current quests to drop passed steps. Callers get the live list from GetCurrentQuests and
 * hand a finished quest to CompleteQuest, which changes the quest and its steps in memory, writes
 * the grant and the row in one transaction, and undoes the memory changes on refusal.
 */
#include "meta/quest/Campaign.h"

#include <algorithm>

#include "data/DatabaseHelper.h"
#include "data/records/AccountRecord.h"
#include "data/records/GameCounter.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "engine/core/Log.h"
#include "meta/quest/ClaimTransaction.h"
#include "meta/shop/AnimationCollector.h"

Campaign::Campaign() {
    for (Quest& row : DatabaseHelper::GetCurrentQuestBySeries(QuestSeries::Campaign)) {
        if (row.QuestId == ENDED_STEP) {
            endedTypes_.insert(row.QuestType);
            endedRows_.emplace(row.QuestType, row);
            continue;
        }
        currentQuests.push_back(std::make_shared<Quest>(std::move(row)));
    }
    LoadCampaignQuestByType();
    MatchQuestContext();
}

void Campaign::LoadCampaignQuestByType() {
    for (const CampaignConfig& row : DatabaseHelper::GetCampaignConfigs()) {
        auto [it, isNew] = campaignConfigDict.try_emplace(row.QuestType);
        if (isNew) typeOrder_.push_back(row.QuestType);
        const auto current = std::find_if(currentQuests.begin(), currentQuests.end(),
                                          [&](const QuestPtr& q) { return q->QuestType == row.QuestType; });
        // With step 4 current, steps 1 to 3 are left out, so the map's first entry is the step
        // under way or, if its row is gone, the next one. CompleteQuest relies on this when it
        // counts what remains.
        if (current != currentQuests.end() && row.QuestId < (*current)->QuestId) continue;  // already passed
        if (!it->second.emplace(row.QuestId, row).second) {
            LOG_ERROR("campaign step ", row.QuestId, " of quest type ", static_cast<int>(row.QuestType),
                      " is given twice; the first row is kept");
        }
    }
}

void Campaign::MatchQuestContext() {
    for (const QuestPtr& quest : currentQuests) {
        const auto type = campaignConfigDict.find(quest->QuestType);
        if (type == campaignConfigDict.end()) continue;
        const auto step = type->second.find(quest->QuestId);
        // A stored quest without a matching step keeps the values it was loaded with.
        if (step != type->second.end()) SetQuestParameter(*quest, step->second);
    }
}

void Campaign::SetQuestParameter(Quest& quest, const CampaignConfig& config) {
    quest.QuestSeries = QuestSeries::Campaign;
    quest.QuestType = config.QuestType;
    quest.Target = config.Target;
    quest.QuestId = config.QuestId;
    quest.RewardContexts = config.ParseRewardContexts();
    CheckQuestProgress(quest);
}

int Campaign::Measure(QuestType type) {
    switch (type) {
        // CurrentLevel is the stage not yet cleared, so level 6 measures as 5.
        case QuestType::CompleteStage: return AccountRecord::Instance().CurrentLevel - 1;
        case QuestType::CompleteChapter: return AccountRecord::Instance().CurrentChapter - 1;
        case QuestType::AcquireHeroes: return GameCounter::Instance().AcquireHeroesNum;
        case QuestType::AcquireEliteHeroes: return GameCounter::Instance().CollectEliteHeroes;
        case QuestType::AccumulateCoins: return GameCounter::Instance().AccumulateCoins;
        case QuestType::ReachLevelForHero: {
            int best = 0;
            for (const auto& hero : AccountRecord::Instance().GetHeroStore().collectedHeroes) {
                if (hero) best = std::max(best, hero->Lv);
            }
            return best;
        }
    }
    return 0;
}

// Progress never falls here: 12 stays 12 when the measure reads 9. The raised value is only in
// memory until a later insert or update.
void Campaign::CheckQuestProgress(Quest& quest) { quest.Progress = std::max(quest.Progress, Measure(quest.QuestType)); }

QuestPtr Campaign::GenerationNewCampaignQuest(const CampaignConfig& config) {
    auto quest = std::make_shared<Quest>();
    SetQuestParameter(*quest, config);
    if (!DatabaseHelper::Instance().InsertItem(*quest)) {
        LOG_ERROR("campaign quest of type ", static_cast<int>(config.QuestType), " could not be stored; shown unsaved");
    }
    return quest;
}

std::vector<QuestPtr>& Campaign::GetCurrentQuests() {
    if (currentQuests.empty()) {
        // typeOrder_ gives new quests the order of the config rows; walking the map would give
        // them in order of the enum.
        for (QuestType type : typeOrder_) {
            const auto& steps = campaignConfigDict[type];
            if (steps.empty() || IsEnded(type)) continue;
            currentQuests.push_back(GenerationNewCampaignQuest(steps.begin()->second));
        }
    }
    for (const QuestPtr& quest : currentQuests) CheckQuestProgress(*quest);
    return currentQuests;
}

void Campaign::UpdateQuestProgress(QuestType type, int num) {
    for (const QuestPtr& quest : currentQuests) {
        if (quest->QuestType != type) continue;
        quest->Progress += num;
        DatabaseHelper::Instance().UpdateItem(*quest);
        return;
    }
}

bool Campaign::IsCurrent(const QuestPtr& quest) const {
    return std::find(currentQuests.begin(), currentQuests.end(), quest) != currentQuests.end();
}

QuestPtr Campaign::CompleteQuest(QuestPtr quest, bool* paid) {
    if (paid != nullptr) *paid = false;
    if (!quest || !IsCurrent(quest) || quest->Target == ENDED_TARGET || IsEnded(quest->QuestType)) return quest;
    CheckQuestProgress(*quest);
    if (!quest->IsFinish()) return quest;

    // The new state, built beside the old one so that a refused claim leaves memory as it was.
    const Quest before = *quest;
    auto& steps = campaignConfigDict[quest->QuestType];
    const std::map<int, CampaignConfig> stepsBefore = steps;
    // Copied now, because SetQuestParameter below replaces the quest's rewards with those of the
    // next step.
    const std::vector<RewardContext> rewards = quest->RewardContexts;
    const bool ends = steps.size() <= 1;
    if (ends) {
        quest->QuestId = ENDED_STEP;
    } else {
        steps.erase(quest->QuestId);
        // Numbers may have gaps: after step 4 of {4, 7} there is no 5, and the lowest remaining
        // step, 7, follows.
        auto next = steps.find(before.QuestId + 1);
        if (next == steps.end()) next = steps.begin();
        SetQuestParameter(*quest, next->second);
    }

    // Opened before the row is written, so that the row and the grant share it; Commit comes last
    // and is reached only if both went through.
    ClaimTransaction claim;
    // An ended chain keeps its row (QuestId ENDED_STEP); a quest never stored gets its row now.
    const bool stored = quest->Id != 0 ? DatabaseHelper::Instance().UpdateItem(*quest) : DatabaseHelper::Instance().InsertItem(*quest);
    if (!claim.Grant(rewards) || !stored || !claim.Commit()) {
        LOG_ERROR("campaign quest of type ", static_cast<int>(before.QuestType), " step ", before.QuestId,
                  " not collected: the database refused the claim");
        *quest = before;
        // Quest and steps are restored in place, so pointers held by the list and by cells still
        // see the unpaid quest.
        steps = stepsBefore;
        return quest;
    }
    AnimationCollector::Collect(rewards, nullptr);  // the paid currencies fly to their counters
    if (ends) {
        // Set only after the commit: the stored row is known as ended by its QuestId, while cells
        // holding this object go by Target.
        quest->Target = ENDED_TARGET;
        endedTypes_.insert(quest->QuestType);
        endedRows_.emplace(quest->QuestType, *quest);
        currentQuests.erase(std::find(currentQuests.begin(), currentQuests.end(), quest));
    }
    if (paid != nullptr) *paid = true;
    return quest;
}
