/*
 * Paints one draw button from its fixed set-up and its live state. Refresh first restores the paid
 * look through ResetState, then changes only what the live state asks for, so an earlier free or
 * sale look does not linger. Setup has to come first, since count, prices and icons are read from
 * initContext.
 */
#include "meta/tavern/DrawCardButton.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/game/SharedAssetLoader.h"
#include "meta/tavern/TavernDraws.h"
#include "ui/lang/LocalizedText.h"

namespace {

void SetFont(engine::Text& text, int size) {
    text.SetFontSize(size);
    // The resize limit moves with the size, so a caption going from 40 to 56 is not held to the
    // old limit.
    text.SetResizeTextMaxSize(size);
}

void ShowSprite(engine::Image& image, const std::string& key) {
    auto sprite = SharedAssetLoader::GetSpecifiedSprite(key);
    image.SetSprite(sprite ? sprite->path : std::string());
}

}  // namespace

// Leaves the price text alone; both paid branches of Refresh write it.
void DrawCardButton::ResetState() {
    if (engine::Text* text = drawCardTxt.Get()) {
        SetFont(*text, FONT_SIZE);
        text->SetText(TavernDraws::RecruitCaption(initContext.drawTimes));
    }
    if (engine::SceneObject* group = iapGroup.Get()) group->SetActive(true);
    if (engine::SceneObject* sale = saleGroup.Get()) sale->SetActive(false);
    if (engine::Image* icon = iapIcon.Get()) {
        ShowSprite(*icon, initContext.currencyIcon);
        icon->GetTransform().SetLocalScale(glm::vec3(ICON_SCALE));
    }
}

void DrawCardButton::Refresh(const DrawCardButtonRefreshContext& context) {
    ResetState();
    if (context.hasFreeChance) {
        if (engine::Text* text = drawCardTxt.Get()) {
            text->SetText(LocalizedText::Text("tavern_free"));
            SetFont(*text, FREE_FONT_SIZE);
        }
        if (engine::SceneObject* group = iapGroup.Get()) group->SetActive(false);
        return;
    }
    engine::Text* price = iapPriceTxt.Get();
    // For ten draws, 9 scrolls show the currency price and 10 show the scroll icon with "10". A
    // price of -1 shows scrolls however few are held.
    if (context.scrollCount < initContext.drawTimes && initContext.price != -1) {
        int shown = initContext.price;
        if (initContext.drawTimes < 2 && context.isPurchasedSale) {
            if (engine::SceneObject* sale = saleGroup.Get()) sale->SetActive(true);
            shown = initContext.salePrice;
        }
        if (price != nullptr) price->SetText(std::to_string(shown));
        return;
    }
    if (price != nullptr) price->SetText(std::to_string(initContext.drawTimes));
    if (engine::Image* icon = iapIcon.Get()) ShowSprite(*icon, initContext.scrollIcon);
}
