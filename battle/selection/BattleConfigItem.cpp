/*
 * Fills a list row from a hero record: card head, coloured level text and line-up flag. The flag
 * is read from the account's hero store while the row is being set up, so a row must be set up
 * again after the line-up changes.
 */
#include "battle/selection/BattleConfigItem.h"

#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/game/GameHelper.h"
#include "ui/lang/LocalizedText.h"

void BattleConfigItem::Setup(const std::shared_ptr<HeroData>& data) {
    if (!data) return;
    if (engine::Image* head = heroImg.Get()) {
        std::shared_ptr<const SharedSprite> sprite = engine::Services::Get<IHeroSpriteSource>().GetHeroCardHeadById(data->HeroId);
        // A reused row may hold another hero's head, so a missing sprite replaces the path too.
        head->SetSprite(sprite ? sprite->path : std::string());
    }
    if (engine::Text* level = levelText.Get()) {
        std::string text = LocalizedText::Text("board_level");
        if (text.empty()) text = "Lv.{0}";
        const std::size_t at = text.find("{0}");
        // Level 12 turns "Lv.{0}" into "Lv.12"; a text with no marker stays as it is.
        if (at != std::string::npos) text.replace(at, 3, std::to_string(data->Lv));
        level->SetText(GameHelper::GetTextByQuality(text, data->Quality, false));
    }
    const bool inLineUp = AccountRecord::Instance().GetHeroStore().GetConfigStatus(data->Id, data->HeroId) == 1;
    if (engine::SceneObject* flag = configureFlag.Get()) flag->SetActive(inLineUp);
    if (engine::SceneObject* lock = Locked.Get()) lock->SetActive(false);
}

void BattleConfigItem::OnDestroy() {
    Removed();
    RecyclableListItem<std::shared_ptr<HeroData>>::OnDestroy();
}
