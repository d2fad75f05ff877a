#pragma once
// [SECTION] Formation configuration list
// A second, simpler list of the player's heroes on the recycling list: a tap on a row of a hero in the
// line-up takes it off the board; a tap on another puts it on the first empty own slot (key order, a
// slot being flown to passed over), or adds nothing when no slot is free. Its entry point is LoadData.

#include <memory>
#include <vector>

#include "battle/selection/BattleConfigItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "ui/list/RecyclableListHandler.h"

class HeroStore;
struct HeroData;

namespace engine {
class ScrollRect;
}

class BattleConfigScrollview : public engine::Component {
public:
    // [SECTION] Template settings
    engine::Ref<engine::ScrollRect> allHeroesScrollView;
    engine::TemplateRef<BattleConfigItem> heroCardItem;  // the row template

    // [SECTION] State
    std::unique_ptr<RecyclableListHandler<std::shared_ptr<HeroData>>> listHandler;  // made on first use
    HeroStore* heroStore = nullptr;

    // Sorts the collection in place, highest first, and shows it.
    void LoadData();
    void SetupHeroCardList(const std::vector<std::shared_ptr<HeroData>>& list);
    void OnItemClick(const std::shared_ptr<HeroData>& data);
};
