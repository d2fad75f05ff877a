#include "data/records/OfflineRewardsManager.h"

#include "engine/core/Services.h"

void OfflineRewardsManager::OnInit() { engine::Services::Get<IOfflineRewardsSetup>().OnRecordLoaded(*this); }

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
