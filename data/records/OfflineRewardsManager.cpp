/*
 * Works out what the player earned since the last claim and pays it into the account. GetCollect
 * turns elapsed server time into amounts, using the rates CalculateReward picks for the current
 * chapter, and ClaimRewards grants their whole parts and carries the fractions forward. ClaimAt
 * joins the two with a single timestamp, so the stretch that is paid is the stretch that is
 * closed. GetCollect may write the record when it sees a new time; PeekCountDown reads the same
 * clock without writing.
 */
#include "data/records/OfflineRewardsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/db/Transaction.h"
#include "data/records/AccountRecord.h"
#include "data/records/GameCounter.h"
#include "data/records/SaturatingInt.h"
#include "foundation/Reg.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "foundation/util/TimeUtil.h"

namespace {

// The whole part of a non-negative amount, as a count that fits an int.
int WholePart(float amount) {
    // Written as a negated test so that NaN, which fails every comparison, gives 0 along with zero
    // and negative amounts.
    if (!(amount > 0.f)) return 0;
    const double whole = std::floor(static_cast<double>(amount));
    // The limit is tested before the cast because converting a value too large for int is
    // undefined. The comparison is in double, which holds the largest int exactly where float does
    // not.
    return whole >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                          : static_cast<int>(whole);
}

// Complements WholePart: 12.75 splits into 12 granted and 0.75 carried.
float Fraction(float amount) { return amount > 0.f ? std::fmod(amount, 1.f) : 0.f; }

}  // namespace

void OfflineRewardsManager::OnInit() {
    // The rates of the static data; without its table (not imported yet) every chapter earns the default.
    DbConnection* db = DatabaseHelper::Instance().Connection();
    if (db && db->IsOpen() && db->TableExists(OfflineRewards::Describe().Name())) rewardList = db->List<OfflineRewards>();
    if (lastClaimTimestamp == 0) {
        // Stamped at the first known server time; until then nothing accrues.
        const int now = TimeUtil::GetServerTimestamp();
        if (now > 0) {
            lastClaimTimestamp = now;
            lastServerTime = now;
            Update();
        }
    }
    CalculateReward();
}

void OfflineRewardsManager::CalculateReward() {
    const int chapter = AccountRecord::Instance().CurrentChapter;
    // The first matching row wins, so the order of rewardList matters if chapters overlap. The
    // coefficients are per minute: 120 becomes 2 a second.
    for (const OfflineRewards& row : rewardList) {
        if (row.CheckConformRewards(chapter)) {
            secondsCoins = row.CoinCoefficient / 60.f;
            secondsHeroExp = row.HeroExpCoefficient / 60.f;
            return;
        }
    }
    secondsCoins = 2.f;
    secondsHeroExp = 1.f;
}

void OfflineRewardsManager::GetCollect(float& timeCoins, float& timeGems, int& timeCountDown, int currentTime) {
    // Rates are refreshed at each call and apply to the whole elapsed stretch, so time spent in an
    // earlier chapter is paid at the current chapter's rate.
    CalculateReward();
    timeCoins = 0.f;
    timeGems = 0.f;
    timeCountDown = 0;
    int time = currentTime;
    if (time <= 0) time = TimeUtil::GetServerTimestamp();
    const bool known = time > 0;
    // The last time seen is a stand-by for the calculation only; `known` keeps it from being
    // recorded as a fresh reading.
    if (!known) time = lastServerTime;
    if (time <= 0) return;  // no server time at all: nothing to offer
    bool changed = false;
    if (known && lastServerTime != time) {
        lastServerTime = time;
        changed = true;
    }
    if (lastClaimTimestamp <= 0) {
        // First known time: accrual starts now.
        lastClaimTimestamp = time;
        changed = true;
    }
    // One write covers both the new server time and a first stamp; repeated calls at the same time
    // write nothing.
    if (changed) Update();
    // Subtracts in 64 bits so that far-apart timestamps cannot overflow. With a claim at 1000 and
    // a time of 1600, 600 s have passed: at 2 coins and 1 experience a second that is 1200 and 600
    // plus the remainders, with 42600 s left.
    const int64_t elapsed =
        std::clamp<int64_t>(static_cast<int64_t>(time) - lastClaimTimestamp, 0, maxCoinsTime);
    timeCoins = offlineEarnCoinRem + secondsCoins * static_cast<float>(elapsed);
    timeGems = offlineEarnHeroExpRem + secondsHeroExp * static_cast<float>(elapsed);
    timeCountDown = maxCoinsTime - static_cast<int>(elapsed);
}

int OfflineRewardsManager::PeekCountDown(int currentTime) const {
    int time = currentTime > 0 ? currentTime : TimeUtil::GetServerTimestamp();
    if (time <= 0) time = lastServerTime;
    if (time <= 0) return 0;
    // Agrees with GetCollect, which would stamp the record at this moment and find zero seconds
    // elapsed.
    if (lastClaimTimestamp <= 0) return maxCoinsTime;
    const int64_t elapsed = std::clamp<int64_t>(static_cast<int64_t>(time) - lastClaimTimestamp, 0, maxCoinsTime);
    return maxCoinsTime - static_cast<int>(elapsed);
}

bool OfflineRewardsManager::ClaimRewards(float coins, float heroExp, int currentTimestamp) {
    DbConnection* db = DatabaseHelper::Instance().Connection();
    if (!db || !db->IsOpen()) {
        LOG_ERROR("offline rewards not claimed: the game database is not open");
        return false;
    }
    AccountRecord& account = AccountRecord::Instance();
    GameCounter& counter = GameCounter::Instance();
    const OfflineRewardsManager before = *this;
    const int coinsBefore = account.Coins, heroExpBefore = account.HeroExp;
    const int accumulatedBefore = counter.AccumulateCoins;

    const int wholeCoins = WholePart(coins);
    const int wholeHeroExp = WholePart(heroExp);
    // Replaces the old remainder instead of adding to it, because GetCollect has already included
    // that in the amount. A claim of 1200.5 grants 1200 and keeps 0.5.
    offlineEarnCoinRem = Fraction(coins);
    offlineEarnHeroExpRem = Fraction(heroExp);
    // Never moves backwards; an earlier timestamp would reopen time that has already been paid.
    lastClaimTimestamp = std::max(lastClaimTimestamp, currentTimestamp);
    account.Coins = SaturatingAdd(account.Coins, wholeCoins);
    account.HeroExp = SaturatingAdd(account.HeroExp, wholeHeroExp);
    counter.AccumulateCoins = SaturatingAdd(counter.AccumulateCoins, wholeCoins);

    Transaction tx(*db);
    // The Update calls save the objects' current fields, so memory is changed first and must be
    // restored below if any step fails.
    const bool ok = tx.Active() && account.Update() && Update() && counter.Update() && tx.Commit();
    if (!ok) {
        if (tx.Active()) tx.Rollback();
        offlineEarnCoinRem = before.offlineEarnCoinRem;
        offlineEarnHeroExpRem = before.offlineEarnHeroExpRem;
        lastClaimTimestamp = before.lastClaimTimestamp;
        account.Coins = coinsBefore;
        account.HeroExp = heroExpBefore;
        counter.AccumulateCoins = accumulatedBefore;
        LOG_ERROR("offline rewards not claimed: the database refused a write (", db->LastError(), ")");
        return false;
    }
    // Sent after the commit, and skipped when only fractions were carried and no balance moved.
    if (wholeCoins > 0 || wholeHeroExp > 0)
        EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::UPDATE_CURRENCY);
    return true;
}

bool OfflineRewardsManager::ClaimAt(int ts, float* paidCoins, float* paidHeroExp) {
    // Cleared first, so each failing path reports zero paid.
    if (paidCoins) *paidCoins = 0.f;
    if (paidHeroExp) *paidHeroExp = 0.f;
    if (ts <= 0) {
        LOG_ERROR("offline rewards not claimed: no server time");
        return false;
    }
    float coins = 0.f, heroExp = 0.f;
    int countDown = 0;
    // A repeat at the same ts finds no elapsed time and gets just the carried fraction, so it
    // grants nothing.
    GetCollect(coins, heroExp, countDown, ts);
    if (!ClaimRewards(coins, heroExp, ts)) return false;
    if (paidCoins) *paidCoins = coins;
    if (paidHeroExp) *paidHeroExp = heroExp;
    return true;
}

// The rates and rewardList are not columns: OnInit and CalculateReward rebuild them after loading.
const TableDescriptor<OfflineRewardsManager>& OfflineRewardsManager::Describe() {
    static const TableDescriptor<OfflineRewardsManager> table =
        TableDescriptor<OfflineRewardsManager>("OfflineRewardsManager")
            .Key("Id", &OfflineRewardsManager::Id, KeyKind::Assigned)
            .Column("offlineEarnCoinRem", &OfflineRewardsManager::offlineEarnCoinRem)
            .Column("offlineEarnHeroExpRem", &OfflineRewardsManager::offlineEarnHeroExpRem)
            .Column("lastClaimTimestamp", &OfflineRewardsManager::lastClaimTimestamp)
            .Column("lastServerTime", &OfflineRewardsManager::lastServerTime);
    return table;
}
