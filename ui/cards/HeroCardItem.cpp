/*
 * Shows an owned hero on a card: the base card takes the record first, then the level text and the
 * overlays are set.
 */
#include "ui/cards/HeroCardItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/game/GameHelper.h"
#include "ui/lang/LocalizedText.h"

namespace {

// Deactivates the image's whole object; an empty reference is skipped.
void Hide(const engine::Ref<engine::Image>& image) {
    if (engine::Image* target = image.Get()) target->GetSceneObject()->SetActive(false);
}

}  // namespace

void HeroCardItem::SetData(const Model& dataSource) {
    HeroCardCell::SetData(dataSource);
    // A null record blanks the text, so a reused card keeps no old level.
    if (engine::Text* text = levelText.Get()) {
        text->SetText(dataSource ? GameHelper::GetTextByQuality(LocalizedText::Format("card_level", {std::to_string(dataSource->Lv)}),
                                                                dataSource->Quality, false)
                                 : std::string());
    }
    Hide(configureFlag);
    Hide(Locked);
}
