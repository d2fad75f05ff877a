#include "content/tavern/BattleRecruit.h"

#include <utility>

#include "battle/guide/GuideManager.h"
#include "meta/tavern/OpenChestDialog.h"
#include "meta/tavern/TavernCardPool.h"
#include "meta/tavern/TavernDraws.h"

bool TavernBattleRecruit::SuperRecruitUnlocked() { return GuideManager::EnableSuperRecruit(); }

void TavernBattleRecruit::CommonDraw() { TavernDraws::CommonDrawCard(CardPoolType::Common, nullptr); }

void TavernBattleRecruit::ShowRecruitScreen(std::function<void()> onClose) { OpenChestDialog::ShowDialog(std::move(onClose)); }

// The common pool grants the day's free draw when it is asked first, so the entry that asks on its
// enable sees the day's draw at once.
bool TavernBattleRecruit::HasFreeDraw() {
    if (auto* common = dynamic_cast<CommonCardPool*>(&TavernCardPool::CommonCardPool())) common->TryAutoFreeChance();
    for (const auto& pool : TavernCardPool::cardPoolsConfig()) {
        if (pool->HasFreeChance()) return true;
    }
    return false;
}

int TavernBattleRecruit::CommonDrawPrice() { return TavernCardPool::CommonCardPool().commonDrawPrice(); }

// The common pool's own test: a free draw, enough scrolls or enough coins.
bool TavernBattleRecruit::CanDrawCommon() { return TavernCardPool::CommonCardPool().CanBeDraw(); }
