/*
 * Shows one material slot, whose state is the pair of cardData and isFilled. A placeholder leaves
 * cardData null, so a visible slot does not by itself mean a chosen hero.
 */
#include "meta/heroes/MergeCardItem.h"

#include "data/records/HeroData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/heroes/HeroSpriteManager.h"

namespace {

void ShowHead(engine::Image& image, int heroId, float alpha) {
    HeroSpriteManager::Sprite head;
    if (const HeroSpriteManager* sprites = HeroSpriteManager::Instance()) head = sprites->GetHeroCardHeadById(heroId);
    image.SetSprite(head ? head->path : std::string());
    image.SetAlpha(alpha);
}

}  // namespace

void MergeCardItem::Setup(std::shared_ptr<HeroData> heroData, bool filled) {
    cardData = std::move(heroData);
    isFilled = filled;
    if (heroImg && cardData) ShowHead(*heroImg, cardData->HeroId, 1.f);
    GetSceneObject()->SetActive(isFilled);
}

void MergeCardItem::Prepare(const std::shared_ptr<HeroData>& heroData) {
    // A slot that holds a card, even an emptied one, is left alone, so a placeholder never
    // replaces its head.
    if (cardData || !heroData) return;
    if (heroImg) ShowHead(*heroImg, heroData->HeroId, PLACEHOLDER_ALPHA);
    GetSceneObject()->SetActive(true);
}

void MergeCardItem::SetEmpty() {
    // cardData stays, so readers must test isFilled before using the card.
    isFilled = false;
    if (heroImg) heroImg->SetAlpha(PLACEHOLDER_ALPHA);
}

void MergeCardItem::Remove() {
    cardData.reset();
    isFilled = false;
    GetSceneObject()->SetActive(false);
}
