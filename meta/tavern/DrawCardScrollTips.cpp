/*
 * Fills a scroll's tip from its item id after the base class has shown it, setting just the fields
 * the template has.
 */
#include "meta/tavern/DrawCardScrollTips.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/game/GameHelper.h"
#include "meta/tavern/TavernDraws.h"

void DrawCardScrollTips::ShowTip(const TipData& tipData) {
    TipsBase::ShowTip(tipData);
    if (engine::Image* icon = tipIconImg.Get()) {
        auto sprite = GameHelper::GetItemSprite(tipData.itemId);
        icon->SetSprite(sprite ? sprite->path : std::string());
    }
    // The context text has no wording of its own and repeats the scroll's name.
    const std::string name = TavernDraws::ScrollName(tipData.itemId);
    if (engine::Text* text = tipItemNameTxt.Get()) text->SetText(name);
    if (engine::Text* text = tipContextTxt.Get()) text->SetText(name);
}
