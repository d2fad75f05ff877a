#pragma once
// [SECTION] Hero card of the formation screen
// The shared hero card (ui/cards HeroCardCell: frame, card, name plate, head, faction) with its level
// "Lv.{0}" coloured by quality and a flag when the hero stands in the line-up; the lock stays hidden. A
// click on the card runs the list's click action (OnClickEvent, bound on the template).

#include "engine/core/Ref.h"
#include "ui/cards/HeroCardCell.h"

namespace engine {
class SceneObject;
}

class BattleHeroSelectionItem : public engine::Cloneable<BattleHeroSelectionItem, HeroCardCell> {
public:
    // [SECTION] Template settings
    engine::Ref<engine::SceneObject> configureFlag;  // the hero is in the line-up
    engine::Ref<engine::SceneObject> Locked;         // kept hidden

    void SetData(const Model& record) override;
};
