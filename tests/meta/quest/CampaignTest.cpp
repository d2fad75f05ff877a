// The campaign chains on fixture steps: what a new player sees, claims that advance or end a chain,
// restarts, and claims that must pay nothing (not finished, a stale copy, an ended chain, a refused or
// killed write).

#include "meta/quest/Campaign.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "data/records/GameCounter.h"
#include "data/records/HeroStore.h"
#include "tests/meta/quest/QuestFixture.h"

namespace {

// Runs campaign claims through QuestManager and compares three places afterwards: the quest object
// in memory, the account's balances and the stored Quest row. SetUp writes one chain of three
// steps and two of a single step. The tests set the account's measures, take a quest from the
// current list and hand it to CompleteMainQuest, whose out flag tells whether the claim went
// through. RestartQuests drops the process state but keeps the database, so whatever is read after
// it has come from storage.
class CampaignTest : public QuestFixture {
protected:
    // The base SetUp has to come first, because it creates the CampaignConfig table that Step
    // inserts into. The chapter and hero chains have one step each, so a single claim ends them.
    void SetUp() override {
        QuestFixture::SetUp();
        Step(QuestType::CompleteStage, 1, 3, 100);
        Step(QuestType::CompleteStage, 2, 5, 200, 7);
        Step(QuestType::CompleteStage, 3, 10, 300);
        Step(QuestType::AcquireHeroes, 1, 2, 50);
        Step(QuestType::CompleteChapter, 1, 1, 1000);
    }
    // Reads the rows straight from the database instead of asking the manager, so a step that
    // advanced in memory only would show up. It returns the first row of the type, or 0 when there
    // is none; the fixture's steps start at 1.
    int StoredStep(QuestType type) {
        for (const Quest& q : db.List<Quest>()) {
            if (q.QuestType == type) return q.QuestId;
        }
        return 0;
    }
};

TEST_F(CampaignTest, ANewPlayerGetsTheFirstStepOfEveryChainInRowOrderWithTheMeasuredProgress) {
    // The current level is not cleared yet, so level 4 measures as 3 stages, exactly the target of
    // step 1.
    Account().CurrentLevel = 4;  // three stages cleared
    GameCounter::Instance().AcquireHeroesNum = 1;
    auto& quests = QuestManager::Instance().CurrentCampaignQuests();
    // An assertion that stops the test, since the loop below indexes three entries.
    ASSERT_EQ(quests.size(), 3u);
    struct Row {
        QuestType type;
        int target, progress;
        bool finished;
    } rows[] = {{QuestType::CompleteStage, 3, 3, true}, {QuestType::AcquireHeroes, 2, 1, false}, {QuestType::CompleteChapter, 1, 0, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(quests[i]->QuestType, rows[i].type);
        EXPECT_EQ(quests[i]->QuestId, 1);
        EXPECT_EQ(quests[i]->Target, rows[i].target);
        EXPECT_EQ(quests[i]->Progress, rows[i].progress);
        EXPECT_EQ(quests[i]->IsFinish(), rows[i].finished);
        EXPECT_NE(quests[i]->Id, 0) << "stored";
    }
    // One row per chain, not per step: five steps are configured, three quests are stored.
    EXPECT_EQ(Count("Quest"), 3);
}

TEST_F(CampaignTest, AClaimPaysOnceAdvancesTheSameObjectAndRevealsAStepAlreadyMet) {
    Account().CurrentLevel = 7;  // six stages cleared: steps 1 and 2 are met, step 3 is not
    const int coins = Account().Coins, gems = Account().Gems;
    QuestPtr stage = Find(QuestType::CompleteStage);
    bool paid = false;
    // The returned pointer must be the one passed in: the claim rewrites the quest in place, so
    // holders of the pointer see step 2 without fetching the list again.
    QuestPtr after = QuestManager::Instance().CompleteMainQuest(stage, &paid);
    EXPECT_TRUE(paid);
    EXPECT_EQ(after, stage) << "the chain's quest is the same object";
    EXPECT_EQ(after->QuestId, 2);
    EXPECT_EQ(after->Target, 5);
    // Progress is six stages against the new target of 5, so no further play is needed before the
    // next claim.
    EXPECT_TRUE(after->IsFinish()) << "met the moment it became current";
    EXPECT_EQ(Account().Coins, coins + 100);
    EXPECT_EQ(StoredStep(QuestType::CompleteStage), 2);

    QuestManager::Instance().CompleteMainQuest(stage, &paid);
    EXPECT_TRUE(paid);
    // Both claims together: 100 for step 1 and 200 for step 2. The 7 gems come from step 2 alone.
    EXPECT_EQ(Account().Coins, coins + 300);
    EXPECT_EQ(Account().Gems, gems + 7);
    EXPECT_EQ(stage->QuestId, 3);
    EXPECT_FALSE(stage->IsFinish());
    // The flag still holds true from the claim before, so this also shows that a refusal clears
    // it. Six stages fall short of the target of 10.
    QuestManager::Instance().CompleteMainQuest(stage, &paid);
    EXPECT_FALSE(paid) << "step 3 is not met";
    EXPECT_EQ(Account().Coins, coins + 300);
}

TEST_F(CampaignTest, ARestartResumesAtTheStoredStepAndEarlierStepsNeverComeBack) {
    Account().CurrentLevel = 4;
    QuestManager::Instance().CompleteMainQuest(Find(QuestType::CompleteStage));
    RestartQuests();
    Account().CurrentLevel = 20;
    // The quest has to be looked up again, because the restart made a new manager with its own
    // objects. Level 20 means 19 stages cleared, enough for both remaining targets, 5 and 10.
    QuestPtr stage = Find(QuestType::CompleteStage);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->QuestId, 2);
    EXPECT_EQ(stage->Target, 5);
    EXPECT_EQ(stage->RewardContexts.size(), 2u) << "coins and gems of step 2";
    QuestManager::Instance().CompleteMainQuest(stage);
    EXPECT_EQ(stage->QuestId, 3);
    QuestManager::Instance().CompleteMainQuest(stage);
    // The held pointer outlives the quest's place in the list, and its Target becomes the end
    // marker. Code that keeps a quest must check for that value before using it as a goal.
    EXPECT_EQ(stage->Target, Campaign::ENDED_TARGET);
    EXPECT_EQ(Find(QuestType::CompleteStage), nullptr) << "the ended chain left the list";
    EXPECT_EQ(QuestManager::Instance().CurrentCampaignQuests().size(), 2u);
}

TEST_F(CampaignTest, EndedChainsStayEndedInThisRunAndAfterARestartWithBalancesUnchanged) {
    Account().CurrentLevel = 40;
    Account().CurrentChapter = 3;
    GameCounter::Instance().AcquireHeroesNum = 5;
    for (QuestType type : {QuestType::CompleteStage, QuestType::AcquireHeroes, QuestType::CompleteChapter}) {
        // Each claim returns the quest for the next round, and the loop stops at the end marker.
        // The assertion on paid is what prevents an endless loop, as a refused claim hands back
        // the same unchanged quest.
        for (QuestPtr q = Find(type); q && q->Target != Campaign::ENDED_TARGET;) {
            bool paid = false;
            q = QuestManager::Instance().CompleteMainQuest(q, &paid);
            ASSERT_TRUE(paid);
        }
    }
    const int coins = Account().Coins;
    // The starting 999999 plus each of the five step rewards once, 1001649 in all.
    EXPECT_EQ(coins, 999999 + 100 + 200 + 300 + 50 + 1000);
    // Asked twice because reading an empty list is the moment when chains not yet begun are
    // started; the second call shows that the first one started nothing.
    EXPECT_TRUE(QuestManager::Instance().CurrentCampaignQuests().empty()) << "an emptied list is not refilled";
    EXPECT_TRUE(QuestManager::Instance().CurrentCampaignQuests().empty());

    RestartQuests();
    EXPECT_TRUE(QuestManager::Instance().CurrentCampaignQuests().empty()) << "no chain starts again at step 1";
    EXPECT_EQ(Account().Coins, coins);
    for (QuestType type : {QuestType::CompleteStage, QuestType::AcquireHeroes, QuestType::CompleteChapter}) {
        EXPECT_TRUE(Chains().IsEnded(type));
    }
}

TEST_F(CampaignTest, ClaimsThatMustPayNothingLeaveBalancesAndRowsAlone) {
    Account().CurrentLevel = 4;
    QuestPtr stage = Find(QuestType::CompleteStage);
    QuestPtr heroes = Find(QuestType::AcquireHeroes);
    // The copy has the same fields and is finished, 3 of 3, so only its being a different object
    // from the listed quest can make the claim fail.
    auto copy = std::make_shared<Quest>(*stage);  // a copy (an animation's) of a finished quest
    // This row is added after the quests were loaded. The chapter chain is still expected to end
    // after step 1 further down.
    Step(QuestType::CompleteChapter, 2, 2, 5);
    struct Case {
        const char* name;
        QuestPtr quest;
    } cases[] = {{"not finished", heroes}, {"a copy of a current quest", copy}, {"no quest", nullptr}};
    const int coins = Account().Coins;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as true so that each refusal, the null quest included, has to set it to false.
        bool paid = true;
        QuestPtr back = QuestManager::Instance().CompleteMainQuest(c.quest, &paid);
        EXPECT_FALSE(paid);
        EXPECT_EQ(back, c.quest);
        EXPECT_EQ(Account().Coins, coins);
    }
    EXPECT_EQ(StoredStep(QuestType::CompleteStage), 1);
    EXPECT_EQ(stage->QuestId, 1);

    // An ended chain's quest object: its last step was paid, a second tap pays nothing.
    Account().CurrentChapter = 2;
    // Chapter 2 meets the target of one chapter, so the first claim pays and ends the chain. The
    // balance is read only after that, which leaves the second claim nothing to hide behind.
    QuestPtr chapter = Find(QuestType::CompleteChapter);
    QuestManager::Instance().CompleteMainQuest(chapter);
    ASSERT_EQ(chapter->Target, Campaign::ENDED_TARGET);
    const int afterEnd = Account().Coins;
    bool paid = true;
    QuestManager::Instance().CompleteMainQuest(chapter, &paid);
    EXPECT_FALSE(paid);
    EXPECT_EQ(Account().Coins, afterEnd);
}

TEST_F(CampaignTest, AStoredStepWithoutConfigurationCountsAsFinishedWithNoReward) {
    Quest orphan;
    orphan.QuestSeries = QuestSeries::Campaign;
    orphan.QuestType = QuestType::AcquireEliteHeroes;
    orphan.QuestId = 4;
    // Stored before the restart, so the manager finds it as a saved quest. SetUp configured no
    // step for this type.
    ASSERT_TRUE(db.Insert(orphan));
    RestartQuests();
    auto& quests = QuestManager::Instance().CurrentCampaignQuests();
    ASSERT_EQ(quests.size(), 1u) << "a stored list is not refilled";
    // With a target of 0 the quest counts as finished whatever its progress, so the player can
    // claim it and the chain can end.
    EXPECT_EQ(quests[0]->Target, 0);
    EXPECT_TRUE(quests[0]->IsFinish());
    EXPECT_TRUE(quests[0]->RewardContexts.empty());
    const int coins = Account().Coins;
    bool paid = false;
    QuestManager::Instance().CompleteMainQuest(quests[0], &paid);
    // The flag reports that the claim was accepted, not that coins moved: here it is true with an
    // unchanged balance.
    EXPECT_TRUE(paid);
    EXPECT_EQ(Account().Coins, coins);
    EXPECT_TRUE(Chains().IsEnded(QuestType::AcquireEliteHeroes));
    // The emptied list then starts the chains not yet begun, and not the ended one.
    EXPECT_EQ(QuestManager::Instance().CurrentCampaignQuests().size(), 3u);
    EXPECT_EQ(Find(QuestType::AcquireEliteHeroes), nullptr);
}

TEST_F(CampaignTest, ARefusedClaimPutsMemoryBackAndCanBeCollectedLater) {
    Account().CurrentLevel = 4;
    QuestPtr stage = Find(QuestType::CompleteStage);
    const int coins = Account().Coins;
    QuestWriteWatch watch;
    watch.refuseFrom = 1;
    // Installed after Find has stored the list's rows, so the claim's own write is number 1, and
    // refuseFrom = 1 turns that one down.
    engine::Services::InstallBorrowed<ISaveWriteWatch>(&watch);
    bool paid = true;
    QuestManager::Instance().CompleteMainQuest(stage, &paid);
    EXPECT_FALSE(paid);
    EXPECT_EQ(watch.writes, 1) << "the claim is one commit";
    EXPECT_EQ(Account().Coins, coins);
    EXPECT_EQ(stage->QuestId, 1);
    EXPECT_EQ(stage->Target, 3);
    EXPECT_EQ(StoredStep(QuestType::CompleteStage), 1);
    RestartQuests();
    EXPECT_EQ(Account().Coins, coins) << "nothing reached the file";

    // Set again because the restart reads the records anew.
    Account().CurrentLevel = 4;
    stage = Find(QuestType::CompleteStage);
    QuestManager::Instance().CompleteMainQuest(stage, &paid);
    EXPECT_TRUE(paid);
    EXPECT_EQ(Account().Coins, coins + 100);
}

// A child process claims step 1 and is killed before durable write k of the claim; the file then holds
// the claim whole or not at all.
TEST_F(CampaignTest, AClaimKilledAtAnyWriteIsPaidAndAdvancedOrNeither) {
    Account().CurrentLevel = 4;
    // The child reads the account from the file, so the level must be stored or step 1 would not
    // be finished there.
    ASSERT_TRUE(Account().Update());
    ASSERT_NE(Find(QuestType::CompleteStage), nullptr);  // rows stored
    const int coins = Account().Coins;
    const std::string path = folder.File("fixture.db");
    bool sawWhole = false;
    for (int killAt = 1; killAt <= 5; ++killAt) {
        SCOPED_TRACE("killed before write " + std::to_string(killAt));
        // Closed before the fork so that no open connection is shared; parent and child each open
        // their own.
        db.Close();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Clears the singletons copied from the parent, which still hold its records and
            // quests.
            engine::ProcessState::ResetAll();
            if (!db.Open(path, "fixture-key")) ::_exit(2);
            DatabaseHelper::UseConnection(&db);
            ReloadChapters();
            // SIGKILL cannot be caught, so no destructor or rollback code runs. The hook fires
            // before the write is let through, so write number killAt never happens.
            struct Killer : QuestWriteWatch {
                void KillHook() override { ::raise(SIGKILL); }
            } watch;
            watch.killAt = killAt;
            QuestPtr stage;
            for (const QuestPtr& q : QuestManager::Instance().CurrentCampaignQuests()) {
                if (q->QuestType == QuestType::CompleteStage) stage = q;
            }
            // Installed after the list is read, so counting starts with the claim.
            engine::Services::InstallBorrowed<ISaveWriteWatch>(&watch);
            bool paid = false;
            QuestManager::Instance().CompleteMainQuest(stage, &paid);
            db.Close();
            ::_exit(paid ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(db.Open(path, "fixture-key"));
        RestartQuests();
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        const int step = StoredStep(QuestType::CompleteStage);
        const int paidCoins = Account().Coins - coins;
        // A killed claim leaves the file at step 1, so the next round starts from the same state
        // with a later kill. If a claim makes one write, round 1 kills it and round 2 completes.
        if (killed) {
            EXPECT_EQ(step, 1);
            EXPECT_EQ(paidCoins, 0);
            continue;
        }
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(step, 2);
        EXPECT_EQ(paidCoins, 100);
        sawWhole = true;
        break;
    }
    // Without this, five killed rounds would pass although no claim had ever completed.
    EXPECT_TRUE(sawWhole) << "the claim finished once it was not killed";
}

}  // namespace
