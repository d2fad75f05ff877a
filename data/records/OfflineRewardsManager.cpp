#include "data/records/OfflineRewardsManager.h"

namespace {
std::function<void(OfflineRewardsManager&)>& Hook() {
    static std::function<void(OfflineRewardsManager&)> hook;
    return hook;
}
}  // namespace

void OfflineRewardsManager::SetInitHook(std::function<void(OfflineRewardsManager&)> hook) { Hook() = std::move(hook); }

void OfflineRewardsManager::OnInit() {
    if (Hook()) Hook()(*this);
}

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
