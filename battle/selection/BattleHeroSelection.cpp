/*
 * Lists the collected heroes in a card grid and moves them on and off the board when tapped. The
 * Load overloads for all heroes and for one faction each build a list and end in the overload that
 * sorts it and fills the grid. Taps return to OnItemClick, which changes the hero store first and
 * the board slot second, then refreshes the cards. Other lists can share the static helpers for
 * the limit tip and for taking a hero off.
 */
#include "battle/selection/BattleHeroSelection.h"

#include <algorithm>
#include <string>

#include "battle/board/BoardReservation.h"
#include "battle/manager/BattleManager.h"
#include "battle/selection/BattleHeroCardList.h"
#include "battle/slots/HeroPlaceholder.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "engine/core/Services.h"
#include "engine/ui/LayoutElement.h"
#include "ui/buttons/UiSound.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LocalizedText.h"

namespace {

HeroStore& Store() { return AccountRecord::Instance().GetHeroStore(); }

}  // namespace

void BattleHeroSelection::ShowDispatchTip() {
    std::string text = LocalizedText::Text(DISPATCH_TIP_KEY);
    if (text.empty()) text = "Can only dispatch {0} heroes in this stage!";
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(MAX_DISPATCH));
    TipsDialog::ShowDialog(text);
}

void BattleHeroSelection::TakeOffBoard(HeroStore& store, BattleManager& manager, int recordId) {
    for (const std::shared_ptr<FightHeroInfo>& info : store.fightHeroInfos) {
        if (!info || info->Id != recordId) continue;
        // The position is copied before the removal, which changes the list being walked; for the
        // same reason the loop is left right after.
        const int p = info->boardPosition;
        store.RemoveFightHero(p);
        if (HeroPlaceholder* slot = manager.Slot(BattleHeroCamp::Self, p)) {
            slot->RemoveHeroesFromBattleHeroList();
            slot->RemoveBattleHeroEntity();
        }
        return;
    }
}

void BattleHeroSelection::Load() {
    isAllOption = true;
    // A copy, so sorting for display leaves the store's own order alone.
    std::vector<std::shared_ptr<HeroData>> list = Store().collectedHeroes;
    // Read before the list is moved away. Up to 5 heroes fit one row of the grid (height 260); a
    // sixth brings the height to 460.
    const std::size_t count = list.size();
    Load(std::move(list));
    if (engine::LayoutElement* element = listLayoutElement.Get()) {
        element->SetPreferredHeight(count <= 5 ? ONE_ROW_HEIGHT : TWO_ROW_HEIGHT);
    }
}

// Remembers the faction for ReloadByFaction but leaves isAllOption alone; OnFactionFilterClick
// sets that flag before it calls here.
void BattleHeroSelection::Load(Faction shown) {
    faction = shown;
    std::vector<std::shared_ptr<HeroData>> list;
    for (const std::shared_ptr<HeroData>& record : Store().collectedHeroes) {
        if (record && record->Hero && record->Hero->Faction == shown) list.push_back(record);
    }
    Load(std::move(list));
}

void BattleHeroSelection::Load(std::vector<std::shared_ptr<HeroData>> list) {
    SortList(list);
    BattleHeroCardList* grid = collectedHeroList.Get();
    if (grid == nullptr) return;
    const engine::Ref<BattleHeroSelection> self(this);
    grid->SetupModels(std::move(list));
    grid->Setup([self](const std::shared_ptr<HeroData>& data) {
        if (BattleHeroSelection* selection = self.Get()) selection->OnItemClick(data);
    }, nullptr);
    grid->LoadCells(true);
}

void BattleHeroSelection::SortList(std::vector<std::shared_ptr<HeroData>>& list) {
    // Empty entries go first because the comparison below dereferences both records.
    std::erase_if(list, [](const std::shared_ptr<HeroData>& r) { return !r; });
    const HeroStore& store = Store();
    auto lineUpIndex = [&store](int recordId) {
        for (std::size_t i = 0; i < store.fightHeroInfos.size(); ++i) {
            if (store.fightHeroInfos[i] && store.fightHeroInfos[i]->Id == recordId) return static_cast<int>(i);
        }
        return -1;
    };
    // With line-up ids 7, 3 and records 3, 5, 7 the result is 7, 3, 5: placed heroes by their
    // line-up index, then the rest by CompareTo.
    std::stable_sort(list.begin(), list.end(), [&](const std::shared_ptr<HeroData>& a, const std::shared_ptr<HeroData>& b) {
        const int ia = lineUpIndex(a->Id), ib = lineUpIndex(b->Id);
        if (ia >= 0 || ib >= 0) {
            if (ia < 0) return false;
            if (ib < 0) return true;
            return ia < ib;
        }
        return a->CompareTo(*b) < 0;
    });
}

// Does not sort, so a hero just placed keeps its position in the grid until the next Load.
void BattleHeroSelection::RefreshList() {
    if (BattleHeroCardList* grid = collectedHeroList.Get()) grid->LoadCells(true);
}

void BattleHeroSelection::ReloadByFaction() {
    if (isAllOption) {
        Load();
    } else {
        Load(faction);
    }
}

void BattleHeroSelection::OnFactionFilterClick(Faction shown, bool isAll) {
    isAllOption = isAll;
    if (isAll) {
        Load();
    } else {
        Load(shown);
    }
}

int BattleHeroSelection::PickEmptySlot() {
    const BattleManager* manager = BattleManager::CachedInstance();
    if (manager == nullptr) return -1;
    // The slot must exist and be empty, must not be reserved, and must have no line-up entry in
    // the store.
    auto usable = [manager](int p) {
        const HeroPlaceholder* slot = manager->Slot(BattleHeroCamp::Self, p);
        return slot != nullptr && slot->IsEmpty() && !BoardReservation::IsReserved(p) &&
               Store().GetFightHeroInfoByPosition(p) == nullptr;
    };
    // With an empty line-up slot 1 is tried first; if it is not usable, the search below still
    // runs.
    if (Store().fightHeroInfos.empty() && usable(1)) return 1;
    for (const auto& [key, ref] : manager->pointId2Trans_Hero) {
        if (usable(key)) return key;
    }
    return -1;
}

void BattleHeroSelection::OnItemClick(std::shared_ptr<HeroData> data) {
    if (!data) return;
    HeroStore& store = Store();
    BattleManager* manager = BattleManager::CachedInstance();
    if (manager == nullptr || manager->Status() != GameStatus::Ready) return;
    // Status 0 takes the adding path; any other status takes the hero off.
    if (store.GetConfigStatus(data->Id, data->HeroId) == 0) {
        if (static_cast<int>(store.fightHeroInfos.size()) >= MAX_DISPATCH) {
            ShowDispatchTip();
            return;
        }
        const int p = PickEmptySlot();
        // A result of -1 skips the store. The slot gets its hero only after the store accepted the
        // position, so a refusal leaves both unchanged.
        if (p >= 0 && store.UpdateFightHero(p, data->Id)) {
            if (HeroPlaceholder* slot = manager->Slot(BattleHeroCamp::Self, p)) slot->InitNewHero(p, data);
        }
        RefreshList();
    } else {
        TakeOffBoard(store, *manager, data->Id);
        RefreshList();
    }
    engine::Services::Get<IUiSound>().Button();
}
