/*
 * Shows the base tip, then writes the text if its field is set.
 */
#include "meta/heroes/HeroDetailTips.h"

#include "engine/ui/Text.h"

void HeroDetailTips::ShowTip(const TipData& tipData, const std::string& tipContext) {
    TipsBase::ShowTip(tipData);
    if (tipContextTxt) tipContextTxt->SetText(tipContext);
}
