/*
 * Fills a card face from one hero row: texts first, then the sprites looked up by the hero's id or
 * quality; a missing text or image reference just skips that part.
 */
#include "meta/tavern/TavernCardFace.h"

#include <string>

#include "data/tables/Hero.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/game/GameHelper.h"
#include "meta/heroes/HeroSpriteManager.h"
#include "meta/tavern/TavernDraws.h"

namespace {

void Show(engine::Image* image, const HeroSpriteManager::Sprite& sprite) {
    // A sprite that was not found is passed on as an empty path, so the image is still updated.
    if (image != nullptr) image->SetSprite(sprite ? sprite->path : std::string());
}

}  // namespace

void TavernCardFace::Init(const Hero& hero) {
    if (engine::Image* icon = Icon.Get()) icon->GetSceneObject()->SetActive(false);
    if (engine::Text* text = name.Get()) text->SetText(GameHelper::GetTextByQuality(hero.Name, hero.Quality, false));
    // The quality's name from the language files, in the quality's colour.
    if (engine::Text* text = qualityText.Get())
        text->SetText(GameHelper::GetTextByQuality(TavernDraws::QualityName(hero.Quality), hero.Quality, false));
    const HeroSpriteManager* sprites = HeroSpriteManager::Instance();
    // Without the sprite manager the card keeps its texts, which is why they are set before this
    // point.
    if (sprites == nullptr) return;
    Show(heroImage.Get(), sprites->GetHeroCardHeadById(hero.Id));
    Show(bgFrameImage.Get(), sprites->GetCardFrameBgSprite(hero.Quality));
    Show(bgImage.Get(), sprites->GetCardBgSprite(hero.Quality));
    Show(nameBg.Get(), sprites->GetNameBgSprite(hero.Quality));
    Show(qualityFlag.Get(), sprites->GetHeroQualityFlag(hero.Quality));
}
