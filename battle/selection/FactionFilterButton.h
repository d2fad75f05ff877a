#pragma once
// [SECTION] Faction filter of the hero selection list
// One button of the row above the formation screen's hero cards: it narrows the list to its faction
// (or shows all) and is the only selected button of its row (FactionFilter tells the others).

#include "data/tables/HeroEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AppEvent;
class BattleHeroSelection;

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

class FactionFilterButton : public engine::Component {
public:
    // [SECTION] Template settings
    engine::Ref<BattleHeroSelection> battleHeroSelection;
    engine::Ref<engine::SceneObject> bg;  // selected marker
    Faction faction = Faction::Human;
    bool isAll = false;

    void Start() override;
    void OnDestroy() override;
    void OnClick();
    void OnSelect(bool isSelected);
    void OnOtherFilterSelected(AppEvent& e);
    bool Selected() const;
};
