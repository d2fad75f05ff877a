#pragma once
// [SECTION] OfflineRewardsManager
// The one-row offline-earnings record: the last claim, the last server time seen and the fractional
// remainders carried to the next claim. The earning rules belong to the home subsystem, which fills
// the seam IOfflineRewardsSetup: it runs once when the record is loaded or created.

#include "data/records/SingleTableEntity.h"

class OfflineRewardsManager;

class IOfflineRewardsSetup {
public:
    static constexpr const char* kSeamName = "data.OfflineRewardsSetup";
    virtual ~IOfflineRewardsSetup() = default;
    virtual void OnRecordLoaded(OfflineRewardsManager& record) { (void)record; }
};

class OfflineRewardsManager : public SingleTableEntity<OfflineRewardsManager> {
public:
    static constexpr int maxCoinsTime = 43200;  // seconds: twelve hours

    float offlineEarnCoinRem = 0.f;
    float offlineEarnHeroExpRem = 0.f;
    int lastClaimTimestamp = 0;  // Unix seconds; 0 = never recorded
    int lastServerTime = 0;      // Unix seconds

    // Called by the start-up so the row is loaded at a known moment; does nothing itself.
    void Init() {}

    static const TableDescriptor<OfflineRewardsManager>& Describe();

protected:
    void OnInit() override;
};
