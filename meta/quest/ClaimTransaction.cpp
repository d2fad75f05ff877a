/*
 * Pairs a database transaction with a snapshot of the account's balances, hero count and counters.
 * The constructor takes the snapshot before anything is granted, Grant and the caller's own writes
 * then fall inside the transaction, and Commit ends it. A refused commit, or destruction without
 * one, goes through PutBack, which rolls back and restores the snapshot. Any other change to those
 * values during its lifetime is undone as well.
 */
#include "meta/quest/ClaimTransaction.h"

#include "data/DatabaseHelper.h"
#include "data/db/Transaction.h"
#include "data/records/AccountRecord.h"
#include "data/records/GameCounter.h"
#include "data/records/HeroStore.h"
#include "engine/core/Log.h"
#include "foundation/Reg.h"
#include "foundation/events/EventDispatcherExtension.h"

ClaimTransaction::ClaimTransaction() {
    AccountRecord& account = AccountRecord::Instance();
    coins_ = account.Coins;
    gems_ = account.Gems;
    accountExp_ = account.AccountExp;
    heroExp_ = account.HeroExp;
    heroCount_ = account.GetHeroStore().collectedHeroes.size();
    const GameCounter& counter = GameCounter::Instance();
    acquired_ = counter.AcquireHeroesNum;
    elite_ = counter.CollectEliteHeroes;
    accumulated_ = counter.AccumulateCoins;
    DbConnection* db = DatabaseHelper::Instance().Connection();
    if (db != nullptr && db->IsOpen()) tx_ = std::make_unique<Transaction>(*db);
    else LOG_ERROR("claim refused: the game database is not open");
}

ClaimTransaction::~ClaimTransaction() {
    if (!committed_) PutBack();
}

bool ClaimTransaction::Active() const { return tx_ != nullptr && tx_->Active(); }

bool ClaimTransaction::Grant(const std::vector<RewardContext>& rewards) {
    return Active() && AccountRecord::Instance().DistributeRewards(rewards);
}

bool ClaimTransaction::Commit() {
    if (!Active()) return false;
    if (!tx_->Commit()) {
        PutBack();
        return false;
    }
    committed_ = true;
    return true;
}

void ClaimTransaction::PutBack() {
    // After a refused commit the transaction may no longer be active, so Rollback is called only
    // if it still is.
    if (tx_ && tx_->Active()) tx_->Rollback();
    committed_ = true;  // once
    AccountRecord& account = AccountRecord::Instance();
    // The grant announced the raised balances; the counters hear of the old ones again.
    const bool currencyChanged = account.Coins != coins_ || account.Gems != gems_ || account.HeroExp != heroExp_;
    // The comparison above comes first, since after these assignments no difference would be left
    // to announce.
    account.Coins = coins_;
    account.Gems = gems_;
    account.AccountExp = accountExp_;
    account.HeroExp = heroExp_;
    if (currencyChanged) EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::UPDATE_CURRENCY);
    auto& heroes = account.GetHeroStore().collectedHeroes;
    // Assumes new heroes are appended: with 5 before and 7 now, the last two go.
    if (heroes.size() > heroCount_) heroes.resize(heroCount_);
    GameCounter& counter = GameCounter::Instance();
    counter.AcquireHeroesNum = acquired_;
    counter.CollectEliteHeroes = elite_;
    counter.AccumulateCoins = accumulated_;
}
