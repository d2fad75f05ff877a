#pragma once
// [SECTION] The battle screen's recruit over the tavern
// What the formation screen's recruit entry asks of the tavern: before the super pool is unlocked (the
// account's chapter below GuideManager::SuperRecruitUnlockChapter) a tap is one single draw of the common pool,
// shown by CardDialog (or refused with the pool's message, nothing paid); from that chapter on it opens
// the chest screen (OpenChestDialog). The entry's price, "Free" and colour come from the common pool.
// Pools are looked up at each call: they join the process reset.

#include <functional>

#include "battle/scene/BoardSeams.h"

class TavernBattleRecruit : public IBattleRecruit {
public:
    bool SuperRecruitUnlocked() override;
    void CommonDraw() override;
    void ShowRecruitScreen(std::function<void()> onClose) override;
    bool HasFreeDraw() override;
    int CommonDrawPrice() override;
    bool CanDrawCommon() override;
};
