#include "meta/heroes/MergeCardCell.h"

#include <string>

#include "data/records/HeroData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/game/GameHelper.h"
#include "meta/heroes/HeroSpriteManager.h"
#include "meta/heroes/MergeCardDialog.h"

void MergeCardCell::SetData(std::shared_ptr<HeroData> heroData) {
    dataSource = std::move(heroData);
    if (!dataSource) return;
    if (const HeroSpriteManager* sprites = HeroSpriteManager::Instance()) {
        HeroSpriteManager::Sprite head = sprites->GetHeroCardHeadById(dataSource->HeroId);
        if (headImage) headImage->SetSprite(head ? head->path : std::string());
        HeroSpriteManager::Sprite frame = sprites->GetCardFrameBgSprite(dataSource->Quality);
        if (frameImage) frameImage->SetSprite(frame ? frame->path : std::string());
    }
    if (levelText) levelText->SetText(GameHelper::GetTextByQuality("Lv." + std::to_string(dataSource->Lv), dataSource->Quality, false));

    const std::shared_ptr<HeroData>& picked = MergeCardDialog::currentSelectCard();
    bool configured = false, locked = false;
    if (!picked) {
    } else if (picked == dataSource) {
        configured = true;
    } else if (picked->HeroId == dataSource->HeroId && picked->Star == dataSource->Star) {
        configured = MergeCardDialog::IsAdded(dataSource->Id);
    } else {
        locked = true;
    }
    if (configureFlag) configureFlag->SetActive(configured);
    if (Locked) Locked->SetActive(locked);
}

void MergeCardCell::SetMergeable(bool isMergeable) {
    if (badge) badge->SetActive(isMergeable);
}

void MergeCardCell::OnClickEvent() {
    // Copies: the click reloads the cells, which gives this cell new data and a new action.
    const std::shared_ptr<HeroData> data = dataSource;
    const auto action = onClick;
    if (action && data) action(data);
}
