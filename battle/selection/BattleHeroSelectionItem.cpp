/*
 * Extends the shared hero card with the level text and the line-up flag, both set again whenever
 * the card receives a record.
 */
#include "battle/selection/BattleHeroSelectionItem.h"

#include <string>

#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/game/GameHelper.h"
#include "ui/lang/LocalizedText.h"

void BattleHeroSelectionItem::SetData(const Model& record) {
    // The base runs first; everything below works on heroData, not on the parameter, and stops if
    // it is empty.
    HeroCardCell::SetData(record);
    if (!heroData) return;
    if (engine::Text* level = levelText.Get()) {
        std::string text = LocalizedText::Text("board_level");
        if (text.empty()) text = "Lv.{0}";
        const std::size_t at = text.find("{0}");
        // Level 30 turns "Lv.{0}" into "Lv.30".
        if (at != std::string::npos) text.replace(at, 3, std::to_string(heroData->Lv));
        level->SetText(GameHelper::GetTextByQuality(text, heroData->Quality, false));
    }
    const bool inLineUp = AccountRecord::Instance().GetHeroStore().GetConfigStatus(heroData->Id, heroData->HeroId) == 1;
    if (engine::SceneObject* flag = configureFlag.Get()) flag->SetActive(inLineUp);
    // Set each time, so a reused card cannot keep a visible lock.
    if (engine::SceneObject* lock = Locked.Get()) lock->SetActive(false);
}
