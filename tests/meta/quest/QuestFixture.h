#pragma once
// A game database with campaign steps written by the test, the quest manager forgotten before and
// after, and the account's measures set by hand.

#include <gtest/gtest.h>

#include <string>

#include "data/db/SaveWrites.h"
#include "data/records/AccountRecord.h"
#include "data/tables/CampaignConfig.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Services.h"
#include "meta/quest/QuestManager.h"
#include "tests/data/records/GameDbFixture.h"

// Counts the durable writes of the save; refuses them from `refuseFrom` on (0: never).
class QuestWriteWatch : public ISaveWriteWatch {
public:
    bool BeforeWrite(const std::string& file) override {
        (void)file;
        ++writes;
        if (killAt != 0 && writes == killAt) KillHook();
        return refuseFrom == 0 || writes < refuseFrom;
    }
    virtual void KillHook() {}
    int writes = 0;
    int refuseFrom = 0;
    int killAt = 0;
};

class QuestFixture : public GameDbFixture {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        GameDbFixture::SetUp();
        ASSERT_TRUE(db.CreateTable<CampaignConfig>());
    }
    void TearDown() override {
        engine::Services::Uninstall<ISaveWriteWatch>();
        GameDbFixture::TearDown();
        engine::ProcessState::ResetAll();
    }
    // One step of a chain: its reward is `coins` coins and `gems` gems.
    void Step(QuestType type, int questId, int target, int coins, int gems = 0) {
        CampaignConfig row;
        row.QuestType = type;
        row.QuestId = questId;
        row.Target = target;
        row.Coins = coins;
        row.Gems = gems;
        ASSERT_TRUE(db.Insert(row));
    }
    // A new run over the same database: records and the quest manager are read again.
    void RestartQuests() {
        engine::ProcessState::ResetAll();
        DatabaseHelper::UseConnection(&db);
        ReloadChapters();
    }
    static AccountRecord& Account() { return AccountRecord::Instance(); }
    static Campaign& Chains() { return QuestManager::Instance().campaign; }
    static QuestPtr Find(QuestType type) {
        for (const QuestPtr& q : QuestManager::Instance().CurrentCampaignQuests()) {
            if (q->QuestType == type) return q;
        }
        return nullptr;
    }
};
