/*
 * Shows a hero as owned or locked by looking its id up in the account's hero store on each
 * SetData, so a hero gained later shows as owned only once the card is bound again.
 */
#include "ui/cards/IllustrationItem.h"

#include <string>

#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/game/GameHelper.h"
#include "ui/lang/LocalizedText.h"

void IllustrationItem::SetData(const Model& dataSource) {
    HeroCardCell::SetData(dataSource);
    hero = dataSource ? dataSource->Hero : nullptr;
    // A null record counts as not owned and shows the lock.
    const bool owned = dataSource && AccountRecord::Instance().GetHeroStore().IsHaveHero(dataSource->HeroId);
    if (engine::Image* lock = Locked.Get()) lock->GetSceneObject()->SetActive(!owned);
    if (engine::Text* name = heroName.Get()) {
        if (owned) {
            name->SetText(hero ? GameHelper::GetTextByQuality(hero->Name, hero->Quality, false) : std::string());
        } else {
            name->SetText(LocalizedText::Text("card_locked"));
        }
    }
}
