/*
 * Fills a hero card from a BattleHero. Texts come first because they need no sprite manager, so a
 * card without one still shows name and quality. Apart from the hero's head, the pictures depend
 * on the quality alone.
 */
#include "meta/heroes/CardInfo.h"

#include <string>

#include "battle/unit/BattleHero.h"
#include "data/io/EnumNames.h"
#include "data/records/HeroData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/game/GameHelper.h"
#include "meta/heroes/HeroDetailDialog.h"
#include "meta/heroes/HeroSpriteManager.h"

namespace {

void SetSprite(const engine::Ref<engine::Image>& image, const HeroSpriteManager::Sprite& sprite) {
    // A missing sprite sets an empty path, so a card filled again does not keep the path of the
    // hero before.
    if (image) image->SetSprite(sprite ? sprite->path : std::string());
}

}  // namespace

void CardInfo::Init(const BattleHero& battleHero) {
    if (Icon) Icon->SetActive(false);
    if (name) name->SetText(GameHelper::GetTextByQuality(battleHero.Name, battleHero.Quality, false));
    if (qualityText) {
        qualityText->SetText(GameHelper::GetTextByQuality(HeroDetailDialog::QualityName(battleHero.Quality), battleHero.Quality, false));
    }
    const HeroSpriteManager* sprites = HeroSpriteManager::Instance();
    if (sprites == nullptr) return;
    // The head is looked up by the stored record's HeroId; a sheet without a record leaves
    // heroImage as it is.
    if (battleHero.heroData) SetSprite(heroImage, sprites->GetHeroCardHeadById(battleHero.heroData->HeroId));
    SetSprite(bgFrameImage, sprites->GetCardFrameBgSprite(battleHero.Quality));
    SetSprite(bgImage, sprites->GetCardBgSprite(battleHero.Quality));
    SetSprite(nameBg, sprites->GetNameBgSprite(battleHero.Quality));
    SetSprite(qualityFlag, sprites->GetHeroQualityFlag(battleHero.Quality));
}
