#pragma once
// [SECTION] Hero card grid of the formation screen
// The player's heroes as cards, five per row, under `content` (a grid layout on the template). Cells are
// made by `cellFactory` (the template's own look) and kept from load to load: a load makes the missing
// ones, hides the spare ones and gives every shown cell its record and the list's click action.
//
// This is the battle screen's own small grid; it keeps the shape of the home screen's hero card grid
// (models, click action, cell load) so that the two can share one base later.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BattleHeroSelectionItem;
struct HeroData;

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class BattleHeroCardList : public engine::Component {
public:
    using ClickAction = std::function<void(std::shared_ptr<HeroData>)>;
    using CellFactory = std::function<BattleHeroSelectionItem*(engine::SceneObject& parent)>;

    static constexpr int COLUMNS = 5;
    virtual int ColumnCount() const { return COLUMNS; }

    // [SECTION] Template settings
    engine::Ref<engine::Transform> content;  // parent of the cells
    CellFactory cellFactory;

    // [SECTION] State
    std::vector<std::shared_ptr<HeroData>> models;
    ClickAction onItemClick;
    std::vector<engine::Ref<BattleHeroSelectionItem>> cells;

    void SetModels(std::vector<std::shared_ptr<HeroData>> list, ClickAction action);
    // Every model on a cell, in model order.
    void LoadCells();
    // The cells shown, in model order (valid this frame).
    std::vector<BattleHeroSelectionItem*> ShownCells() const;
};
