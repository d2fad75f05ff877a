/*
 * Extends the shared hero card with marks worked out from the merge dialog's process-wide picks
 * each time data is set, so a change of picks shows only after the cells are filled again.
 */
#include "meta/heroes/MergeCardCell.h"

#include <string>

#include "data/records/HeroData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/game/GameHelper.h"
#include "meta/heroes/MergeCardDialog.h"

void MergeCardCell::SetData(const Model& dataSource) {
    HeroCardCell::SetData(dataSource);
    if (!heroData) return;
    if (engine::Text* text = levelText.Get()) {
        text->SetText(GameHelper::GetTextByQuality("Lv." + std::to_string(heroData->Lv), heroData->Quality, false));
    }
    const std::shared_ptr<HeroData>& picked = MergeCardDialog::currentSelectCard();
    bool configured = false, locked = false;
    if (!picked) {
    } else if (picked == heroData) {
        configured = true;
    } else if (picked->HeroId == heroData->HeroId && picked->Star == heroData->Star) {
        // A matching copy is flagged only if its Id is in a slot entry; the picked hero itself
        // needs no such lookup.
        configured = MergeCardDialog::IsAdded(heroData->Id);
    } else {
        locked = true;
    }
    if (configureFlag) configureFlag->SetActive(configured);
    if (Locked) Locked->SetActive(locked);
}

void MergeCardCell::SetMergeable(bool isMergeable) {
    if (badge) badge->SetActive(isMergeable);
}
