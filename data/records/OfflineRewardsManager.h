#pragma once
// [SECTION] OfflineRewardsManager
// The one-row offline-earnings record: the last claim, the last server time seen and the fractional
// remainders carried to the next claim. The earning rules belong to the home subsystem, which installs
// them as the record's set-up (SetInitHook) before the record is first used.

#include <functional>

#include "data/records/SingleTableEntity.h"

class OfflineRewardsManager : public SingleTableEntity<OfflineRewardsManager> {
public:
    static constexpr int maxCoinsTime = 43200;  // seconds: twelve hours

    float offlineEarnCoinRem = 0.f;
    float offlineEarnHeroExpRem = 0.f;
    int lastClaimTimestamp = 0;  // Unix seconds; 0 = never recorded
    int lastServerTime = 0;      // Unix seconds

    // Called by the start-up so the row is loaded at a known moment; does nothing itself.
    void Init() {}

    // Runs once when the record is loaded or created (nullptr: nothing).
    static void SetInitHook(std::function<void(OfflineRewardsManager&)> hook);

    static const TableDescriptor<OfflineRewardsManager>& Describe();

protected:
    void OnInit() override;
};
