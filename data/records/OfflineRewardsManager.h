#pragma once
// [SECTION] OfflineRewardsManager
// The one-row offline-earnings record: the last claim, the last server time seen and the fractional
// remainders carried to the next claim, and the rules of what the player earns while away.
//
// One clock: everything is judged on server time (TimeUtil::GetServerTimestamp). A record made while
// no server time is known stays unstamped (lastClaimTimestamp 0) and offers nothing; the first known
// server time stamps it, so a fresh install never starts with a full twelve hours. A clock earlier
// than the last claim earns nothing (never a negative amount), and earnings stop 43200 s after it.

#include <vector>

#include "data/records/SingleTableEntity.h"
#include "data/tables/OfflineRewards.h"

class OfflineRewardsManager : public SingleTableEntity<OfflineRewardsManager> {
public:
    static constexpr int maxCoinsTime = 43200;  // seconds: twelve hours

    float offlineEarnCoinRem = 0.f;
    float offlineEarnHeroExpRem = 0.f;
    int lastClaimTimestamp = 0;  // server Unix seconds; 0 = not stamped yet
    int lastServerTime = 0;      // server Unix seconds; 0 = none seen

    // Called by the start-up so the row is loaded at a known moment; does nothing itself.
    void Init() {}

    float SecondsCoins() const { return secondsCoins; }
    float SecondsHeroExp() const { return secondsHeroExp; }

    // What can be collected at `currentTime` (server Unix seconds; -1: the server time now, else the
    // last server time seen): coins, hero experience and the seconds left until the cap. Nothing
    // (0, 0, 0) without any server time. Stamps the record when it is not stamped yet.
    void GetCollect(float& timeCoins, float& timeGems, int& timeCountDown, int currentTime);

    // GetCollect's countdown at `currentTime` (-1: the server time now, else the last server time seen)
    // without writing anything, for looks that follow the earnings (the idle chest): 0 without any
    // server time, as GetCollect; 43200 while the record is not stamped (nothing has accrued yet).
    int PeekCountDown(int currentTime) const;

    // Grants the whole parts of `coins` and `heroExp`, keeps their fractions for the next claim and
    // stamps the claim at `currentTimestamp` (never earlier than the stamp already held). Coins, hero
    // experience, this record and the coin counter are written in one transaction: all or nothing
    // (false, logged, memory as before).
    bool ClaimRewards(float coins, float heroExp, int currentTimestamp);

    // A claim at server time `ts`: the amounts are computed for `ts` and those are paid, once (a
    // second claim at the same time finds nothing new). paidCoins/paidHeroExp receive the amounts
    // paid, fractions included. False when the claim could not be written.
    bool ClaimAt(int ts, float* paidCoins = nullptr, float* paidHeroExp = nullptr);

    // The rates of the current chapter (2 coins and 1 hero experience a second without its row).
    void CalculateReward();

    static const TableDescriptor<OfflineRewardsManager>& Describe();

protected:
    void OnInit() override;

private:
    float secondsCoins = 2.f;
    float secondsHeroExp = 1.f;
    std::vector<OfflineRewards> rewardList;
};
