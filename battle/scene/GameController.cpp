/*
 * Drives the formation and battle phases of the scene from the battle manager's status. Awake
 * clears the board reservations, Start defers the first-level auto start to the end of the frame,
 * and Update passes each frame on by phase. The ascension and recruit handlers hand over to
 * installed services and refresh the formation through callbacks. The manager is fetched anew in
 * each method and may be null.
 */
#include "battle/scene/GameController.h"

#include <vector>

#include "battle/board/BoardReservation.h"
#include "battle/manager/BattleManager.h"
#include "battle/scene/BoardSeams.h"
#include "battle/scene/TouchOperationDirector.h"
#include "battle/slots/HeroPlaceholder.h"
#include "battle/unit/HeroBase.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroStore.h"
#include "engine/core/Services.h"
#include "foundation/Reg.h"
#include "foundation/devtools/TestHelper.h"
#include "foundation/events/AppEvent.h"
#include "foundation/timer/Timer.h"

void GameController::Awake() {
    BaseSceneController<>::Awake();
    // A battle scene conducts one battle: flights of the scene before it landed nowhere.
    BoardReservation::Clear();
}

void GameController::Start() {
    // The callback holds a Ref and not a bare pointer, so it does nothing once the controller is
    // gone.
    Timer::ScheduleEndOfFrame([self = engine::Ref<GameController>(this)] {
        if (GameController* controller = self.Get()) controller->OnStartUp();
    }, this);
}

void GameController::OnStartUp() { AutoStartBattle(); }

void GameController::AutoStartBattle() {
    if (AccountRecord::Instance().CurrentLevel != 1 || TestHelper::IsTestMode) return;
    BattleManager* manager = BattleManager::CachedInstance();
    // Only a battle still in Ready may be started here; the slot animations and the HUD switch
    // below belong to that start.
    if (manager == nullptr || manager->Status() != GameStatus::Ready) return;
    for (const auto& [key, ref] : manager->pointId2Trans_Hero) {
        if (HeroPlaceholder* slot = ref.Get()) slot->PlayCreateHeroAnimation();
    }
    engine::Services::Get<IFormationHud>().ChangeBattlePanel();
    Timer::Schedule(AUTO_START_SECONDS, [] {
        // The manager is looked up again after the delay, as the one checked above may no longer
        // exist.
        if (BattleManager* live = BattleManager::CachedInstance()) live->DoBattleStart();
    }, this);
}

void GameController::Update() {
    BaseSceneController<>::Update();
    const BattleManager* manager = BattleManager::CachedInstance();
    if (manager == nullptr) return;
    switch (manager->Status()) {
        case GameStatus::Playing: engine::Services::Get<IFormationHud>().OnUpdate(); break;
        case GameStatus::Ready:
            if (TouchOperationDirector* director = touchOperationDirector.Get()) director->OnUpdate();
            break;
        case GameStatus::Over: break;
    }
}

void GameController::OnAscensionClick() {
    // The screen decides when the callback runs, so the controller is reached through a Ref that
    // may have become null by then.
    engine::Services::Get<IAscensionScreen>().Show([self = engine::Ref<GameController>(this)] {
        if (GameController* controller = self.Get()) controller->RebuildOwnSlots();
    });
}

void GameController::RebuildOwnSlots() {
    BattleManager* manager = BattleManager::CachedInstance();
    if (manager == nullptr) return;
    // Slots are rebuilt only before the battle starts. In Playing or Over the units stay as they
    // are, and only the events and the list reload below run.
    if (manager->Status() == GameStatus::Ready) {
        // All slots are emptied before any is filled: the IsEmpty test in the next loop can then
        // only meet a unit placed by this rebuild.
        for (const auto& [key, ref] : manager->pointId2Trans_Hero) {
            HeroPlaceholder* slot = ref.Get();
            if (slot == nullptr) continue;
            slot->RemoveHeroesFromBattleHeroList();
            slot->RemoveBattleHeroEntity();
        }
        HeroStore& store = AccountRecord::Instance().GetHeroStore();
        for (const std::shared_ptr<FightHeroInfo>& info : store.fightHeroInfos) {
            if (!info) continue;
            HeroPlaceholder* slot = manager->Slot(BattleHeroCamp::Self, info->boardPosition);
            // A line-up entry whose record has left the store yields null here, and its slot stays
            // empty.
            std::shared_ptr<HeroData> record = store.GetHeroDataByRecordID(info->Id);
            // One hero per slot: a second entry on a position stays in the line-up only.
            if (slot == nullptr || !record || !slot->IsEmpty()) continue;
            slot->SetHeroBaseList(manager->CreateHeroes(info->boardPosition, record, BattleHeroCamp::Self,
                                                        BattleHeroType::Hero));
        }
    }
    // The records are collected first, so a handler that changes the manager's hero list cannot
    // disturb the dispatch loop. The shared pointers also keep each record alive while its event
    // is handled.
    std::vector<std::shared_ptr<HeroData>> records;
    for (const engine::Ref<HeroBase>& ref : manager->heroes) {
        if (HeroBase* unit = ref.Get()) records.push_back(unit->heroData);
    }
    for (const std::shared_ptr<HeroData>& record : records) {
        AppEvent evt = AppEvent::Create(AppEventType::UPDATE_HERO_DATA, record.get());
        Reg::EventDispatcher.DispatchEvent(&evt);
    }
    engine::Services::Get<IFormationHud>().ReloadBattleHeroSelection();
}

void GameController::OnRecruitClick() {
    IBattleRecruit& recruit = engine::Services::Get<IBattleRecruit>();
    if (!recruit.SuperRecruitUnlocked()) {
        // The common draw happens in place, without a screen and without a list reload from here;
        // the big screen reloads the list through its callback.
        recruit.CommonDraw();
        return;
    }
    recruit.ShowRecruitScreen([] { engine::Services::Get<IFormationHud>().ReloadBattleHeroSelection(); });
}
