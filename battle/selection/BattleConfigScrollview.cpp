/*
 * Shows the collected heroes in a recycling list and turns taps into line-up changes. LoadData
 * sorts the store's collection and passes it to SetupHeroCardList, which builds the list handler
 * once and afterwards only gives it new data. A tap comes back through OnItemClick, which updates
 * the store and the board slot and then passes the collection on again.
 */
#include "battle/selection/BattleConfigScrollview.h"

#include <algorithm>
#include <string>

#include "battle/board/BoardReservation.h"
#include "battle/manager/BattleManager.h"
#include "battle/selection/BattleConfigItem.h"
#include "battle/selection/BattleHeroSelection.h"
#include "battle/slots/HeroPlaceholder.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "engine/core/Services.h"
#include "engine/ui/ScrollRect.h"
#include "ui/buttons/UiSound.h"

void BattleConfigScrollview::LoadData() {
    heroStore = &AccountRecord::Instance().GetHeroStore();
    std::vector<std::shared_ptr<HeroData>>& collected = heroStore->collectedHeroes;
    std::stable_sort(collected.begin(), collected.end(), [](const std::shared_ptr<HeroData>& a, const std::shared_ptr<HeroData>& b) {
        return a && b && a->CompareTo(*b) < 0;
    });
    SetupHeroCardList(collected);
}

void BattleConfigScrollview::SetupHeroCardList(const std::vector<std::shared_ptr<HeroData>>& list) {
    // The scroll view, row template and click action are bound on the first call only; later calls
    // swap the data.
    if (listHandler) {
        listHandler->UpdateDataObjects(list);
        return;
    }
    engine::ScrollRect* scroll = allHeroesScrollView.Get();
    engine::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    using Handler = RecyclableListHandler<std::shared_ptr<HeroData>>;
    listHandler = std::make_unique<Handler>(list, engine::TemplateRef<Handler::Item>(heroCardItem.Path()), content, scroll);
    const engine::Ref<BattleConfigScrollview> self(this);
    listHandler->SetOnListItemClicked([self](const std::shared_ptr<HeroData>& data) {
        if (BattleConfigScrollview* view = self.Get()) view->OnItemClick(data);
    });
    listHandler->Setup();
}

void BattleConfigScrollview::OnItemClick(const std::shared_ptr<HeroData>& data) {
    BattleManager* manager = BattleManager::CachedInstance();
    // The line-up can change only while the battle status is Ready; other taps end here without a
    // sound.
    if (!data || manager == nullptr || manager->Status() != GameStatus::Ready) return;
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    if (store.GetConfigStatus(data->Id, data->HeroId) == 1) {
        BattleHeroSelection::TakeOffBoard(store, *manager, data->Id);
    } else {
        // The limit matters only when adding: with 9 heroes placed the tip shows, yet a tap on a
        // placed hero still removes it.
        if (static_cast<int>(store.fightHeroInfos.size()) >= BattleHeroSelection::MAX_DISPATCH) {
            BattleHeroSelection::ShowDispatchTip();
            return;
        }
        for (const auto& [key, ref] : manager->pointId2Trans_Hero) {
            HeroPlaceholder* slot = ref.Get();
            // A slot must be free in all three views: no hero on it, no reservation, and no
            // line-up entry in the store.
            if (slot == nullptr || !slot->IsEmpty() || BoardReservation::IsReserved(key) ||
                store.GetFightHeroInfoByPosition(key) != nullptr) {
                continue;
            }
            // The hero appears on the slot only if the store accepted it, which keeps board and
            // store in step.
            if (store.UpdateFightHero(key, data->Id)) slot->InitNewHero(key, data);
            break;
        }
    }
    // Passed on again after either change, since the rows take their flag from the store.
    SetupHeroCardList(store.collectedHeroes);
    engine::Services::Get<IUiSound>().Button();
}
