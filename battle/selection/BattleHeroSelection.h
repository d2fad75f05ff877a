#pragma once
// [SECTION] Hero selection list of the formation screen
// The player's collected heroes as cards below the board, heroes of the line-up first (in line-up
// order), then the rest highest first. A tap on a card not in the line-up puts the hero on the board
// (the line-up's first hero goes to slot 1, later ones to the first empty own slot); a tap on a card of
// a hero on the board takes it off. Faction filter buttons narrow the list.
//
// A hero is added only onto an empty own slot that no arriving hero is flying to: with every free slot
// taken (or reserved) the tap adds nothing, so two heroes never share a slot.

#include <memory>
#include <vector>

#include "data/tables/HeroEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BattleHeroCardList;
struct HeroData;
class BattleManager;
class HeroStore;

namespace engine {
class LayoutElement;
}

class BattleHeroSelection : public engine::Component {
public:
    static constexpr int MAX_DISPATCH = 9;
    static constexpr float ONE_ROW_HEIGHT = 260.f;
    static constexpr float TWO_ROW_HEIGHT = 460.f;
    static constexpr const char* DISPATCH_TIP_KEY = "board_dispatch_limit";

    // [SECTION] Template settings
    engine::Ref<BattleHeroCardList> collectedHeroList;
    engine::Ref<engine::LayoutElement> listLayoutElement;

    // [SECTION] State
    bool isAllOption = true;
    Faction faction = Faction::Human;

    void Start() override { Load(); }
    void Load();                 // all factions; the height follows the collection's size
    void Load(Faction shown);    // one faction; the height stays
    void Load(std::vector<std::shared_ptr<HeroData>> list);
    static void SortList(std::vector<std::shared_ptr<HeroData>>& list);
    void RefreshList();          // the cards again, same order
    void Reload() { Load(); }
    void ReloadByFaction();
    void OnFactionFilterClick(Faction shown, bool isAll);
    void OnItemClick(std::shared_ptr<HeroData> data);

    // The own slot a new hero from the list goes to, -1 when none can take it.
    static int PickEmptySlot();
    // The tip naming the most heroes a stage takes.
    static void ShowDispatchTip();
    // The hero of record `recordId` leaves the fight list and its slot; nothing when it is not placed.
    static void TakeOffBoard(HeroStore& store, BattleManager& manager, int recordId);
};
