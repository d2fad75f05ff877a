/*
 * Fills the images of a hero card from one model. SetData stores the model and redraws at once;
 * quality picks the frame, background and name plate, the hero id picks the portrait and the star
 * count picks the badge.
 */
#include "ui/cards/HeroCardCell.h"

#include <string>

#include "engine/core/Services.h"
#include "engine/render/SpriteManifest.h"
#include "engine/ui/Image.h"
#include "foundation/assets/ObjectsAssetLoader.h"
#include "foundation/game/GameHelper.h"

namespace {

void Show(const engine::Ref<engine::Image>& image, const IHeroSpriteSource::Sprite& sprite) {
    // A missing image is skipped, while a missing sprite still writes an empty path, which
    // replaces the former picture.
    if (engine::Image* target = image.Get()) target->SetSprite(sprite ? sprite->path : std::string());
}

}  // namespace

HeroCardCell::~HeroCardCell() = default;

void HeroCardCell::SetData(const Model& dataSource) {
    heroData = dataSource;
    SetUImage();
}

void HeroCardCell::SetUImage() {
    IHeroSpriteSource& sprites = engine::Services::Get<IHeroSpriteSource>();
    if (!heroData) {
        // Without a model all six images are cleared, so a reused cell does not keep the previous
        // hero.
        for (const auto* image : {&bgFrame, &bgImage, &nameBg, &heroImg, &factionImg, &starQuality}) Show(*image, nullptr);
        return;
    }
    const HeroQuality quality = heroData->Quality;
    Show(bgFrame, sprites.GetCardFrameBgSprite(quality));
    Show(bgImage, sprites.GetCardBgSprite(quality));
    Show(nameBg, sprites.GetNameBgSprite(quality));
    Show(heroImg, sprites.GetHeroCardHeadById(heroData->HeroId));
    // Hero can be null even when the model is set; the faction image is then cleared.
    Show(factionImg, heroData->Hero ? sprites.GetFactionSprite(static_cast<int>(heroData->Hero->Faction)) : nullptr);
    if (engine::Image* star = starQuality.Get()) {
        // The asset's atlas when it is loaded; the manifest's group of the same name otherwise.
        const ObjectsAssetLoader* assets = ObjectsAssetLoader::Instance();
        const engine::SpriteGroup atlas = assets != nullptr ? assets->starQualityAtlas : engine::SpriteGroup{"starQualityAtlas"};
        // Badges are looked up by number, so a Star of 5 asks for the name 5.
        const auto badge = atlas.GetSprite(std::to_string(heroData->Star));
        star->SetSprite(badge ? badge->name : std::string());
        if (badge) star->SetNativeSize();
    }
}
