/*
 * Fills one skill entry from a hero and a Skill, testing each template reference first so that an
 * unset widget is skipped.
 */
#include "meta/heroes/HeroSkillItem.h"

#include <string>

#include "data/records/HeroData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/heroes/HeroSpriteManager.h"

void HeroSkillItem::InitData(int index, const HeroData& cardData, const Skill& shown) {
    skill = shown;
    // Without a Hero record the padded id stands in for the asset name: HeroId 7 at index 0 asks
    // for "007_1", since skill numbers start at 1.
    const std::string asset = cardData.Hero ? cardData.Hero->GetAssetName() : HeroSpriteManager::PaddedId(cardData.HeroId);
    if (skillImage) {
        HeroSpriteManager::Sprite icon;
        if (HeroSpriteManager* sprites = HeroSpriteManager::Instance()) icon = sprites->GetSkillIcon(asset + "_" + std::to_string(index + 1));
        skillImage->SetSprite(icon ? icon->path : std::string());
    }
    if (levelText) levelText->SetText("Lv." + std::to_string(shown.Lv));
    if (nameText) nameText->SetText(shown.SkillName);
    if (descText) descText->SetText(shown.SkillName);
}

void HeroSkillItem::CloseDestrip() {
    if (destrip) destrip->SetActive(false);
}
