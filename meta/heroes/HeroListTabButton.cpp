/*
 * Turns the selected state into a look and passes it on to the page behind the button. Setup must
 * come before Selected or UnSelected, since it stores the sprites and finds the outline that Look
 * switches.
 */
#include "meta/heroes/HeroListTabButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

void HeroListTabButton::Setup(std::vector<std::string> sprites, std::function<void()> onClickCallback) {
    SelectedButton::Setup(std::move(onClickCallback));
    buttonSprites = std::move(sprites);
    engine::Text* title = titleTxt.Get();
    outlineEx = engine::Ref<engine::Outline>(title != nullptr ? title->GetSceneObject()->GetComponent<engine::Outline>() : nullptr);
}

void HeroListTabButton::Selected() {
    Look(true);
    if (SelectedPage* page = selectedPage.Get()) page->Selected();
}

void HeroListTabButton::UnSelected() {
    Look(false);
    if (SelectedPage* page = selectedPage.Get()) page->UnSelected();
}

void HeroListTabButton::Look(bool selected) {
    if (engine::Outline* outline = outlineEx.Get()) outline->SetEnabled(selected);
    if (engine::Text* title = titleTxt.Get()) title->SetColor(selected ? glm::vec4{1.f, 1.f, 1.f, 1.f} : selectedColor);
    // With a single sprite, 0 < 1 passes and 1 < 1 does not, so only the selected look sets a
    // background.
    const std::size_t entry = selected ? 0 : 1;
    if (engine::Image* bg = buttonBg.Get(); bg != nullptr && entry < buttonSprites.size()) bg->SetSprite(buttonSprites[entry]);
}
