/*
 * Keeps one board slot's units, their records and its visuals in step through set-up, dragging,
 * merging and the battle start. The two parallel lists are filled and cleared together, and the
 * first entry of each stands for the slot in labels, merges and line-up writes. A press leads, at
 * the end of the frame, to a copy of the unit container that is moved while the real container
 * stays hidden; OperationEnd shows the container again and DestroyMovingObj drops the copy. A
 * merge takes units off the manager's list before the slot's own lists are cleared.
 */
#include "battle/slots/HeroPlaceholder.h"

#include <algorithm>
#include <optional>

#include "battle/effects/BaseEffect.h"
#include "battle/effects/GameEffectManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/services/BattleSeams.h"
#include "battle/services/IBattleAnalytics.h"
#include "battle/services/PlaceholderStatusBar.h"
#include "battle/unit/HeroBase.h"
#include "data/DatabaseHelper.h"
#include "data/db/Transaction.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/Reg.h"
#include "foundation/devtools/TestHelper.h"
#include "foundation/events/AppEvent.h"
#include "foundation/timer/Timer.h"

// [SECTION] Accessors

HeroBase* HeroPlaceholder::heroBase() const { return heroBaseList.empty() ? nullptr : heroBaseList.front().Get(); }

HeroData* HeroPlaceholder::heroData() const { return heroDataList.empty() ? nullptr : heroDataList.front().get(); }

// Shares ownership, so the record outlives the clearing of heroDataList. MergeHero relies on this;
// the raw pointer from heroData() may dangle once the list is cleared.
std::shared_ptr<HeroData> HeroPlaceholder::heroDataShared() const {
    return heroDataList.empty() ? nullptr : heroDataList.front();
}

engine::SceneObject* HeroPlaceholder::Container() const {
    engine::Transform* container = heroContainer.Get();
    return container != nullptr ? container->GetSceneObject() : nullptr;
}

// [SECTION] Set-up and events

void HeroPlaceholder::Start() {
    touchCollider = engine::Ref<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    // Runs here as well as in Init because either call alone can miss something: Init sets the
    // camp, and touchCollider is null until the line above has looked it up.
    TryCloseEnemyHolder();
    Reg::EventDispatcher.AddEventListener(AppEventType::UPDATE_HERO_DATA,
                                          EventListener::Bind(this, &HeroPlaceholder::UpdateHeroData), 0);
}

void HeroPlaceholder::OnDestroy() {
    Reg::EventDispatcher.RemoveEventListener(AppEventType::UPDATE_HERO_DATA,
                                             EventListener::Bind(this, &HeroPlaceholder::UpdateHeroData));
}

void HeroPlaceholder::Init(int slotPosition, BattleHeroCamp camp) {
    position = slotPosition;
    battleHeroCamp = camp;
    TryCloseEnemyHolder();
    HideLevelLabel();
}

void HeroPlaceholder::TryCloseEnemyHolder() {
    // In the developer test mode enemy slots keep their marker and touch area.
    if (battleHeroCamp != BattleHeroCamp::Enemy || TestHelper::IsTestMode) return;
    if (engine::SpriteRenderer* marker = bgImg.Get()) marker->GetSceneObject()->SetActive(false);
    if (engine::BoxCollider* collider = touchCollider.Get()) collider->SetEnabled(false);
}

void HeroPlaceholder::TryShowTestBattleDialog() {
    if (!TestHelper::IsTestMode || !IsEmpty()) return;
    engine::Services::Get<IDeveloperSlotDialog>().ShowDialog(position, battleHeroCamp);
}

void HeroPlaceholder::UpdateHeroData(AppEvent& e) {
    const HeroData* changed = e.GetValue<HeroData*>();
    const HeroData* mine = heroData();
    // Matches by HeroId, not by record Id, so a change to one copy of a hero also refreshes a slot
    // holding another copy. The unit is then set up again from its own record, not from the one in
    // the event.
    if (changed == nullptr || mine == nullptr || changed->HeroId != mine->HeroId) return;
    HeroBase* unit = heroBase();
    if (unit == nullptr) return;
    unit->InitData(unit->heroData, unit->GetBattleHeroCamp(), unit->GetBattleHeroType());
    RefreshLevelLabel();  // the record's level may have changed
    GuideLevelInitHeroData();
}

// Serves the player's side only and touches just the first unit, so the unit list has to be filled
// before the call.
void HeroPlaceholder::GuideLevelInitHeroData() {
    if (battleHeroCamp != BattleHeroCamp::Self) return;
    HeroBase* unit = heroBase();
    if (unit == nullptr) return;
    unit->InitEnergy();
    unit->RefreshBloodStrand();
}

// [SECTION] Holding units

void HeroPlaceholder::SetHeroBase(HeroBase* unit) {
    if (unit == nullptr) return;
    // Appends rather than replaces, with one push on each list so that an index means the same
    // unit in both.
    heroBaseList.push_back(engine::Ref<HeroBase>(unit));
    heroDataList.push_back(unit->heroData);
    RefreshLevelLabel();
    GuideLevelInitHeroData();
}

void HeroPlaceholder::SetHeroBaseList(const std::vector<HeroBase*>& units) {
    // Clearing first keeps a unit that was already registered on the slot from being listed twice.
    heroBaseList.clear();
    heroDataList.clear();
    for (HeroBase* unit : units) {
        if (unit == nullptr) continue;
        heroBaseList.push_back(engine::Ref<HeroBase>(unit));
        heroDataList.push_back(unit->heroData);
    }
    RefreshLevelLabel();
    GuideLevelInitHeroData();
}

void HeroPlaceholder::InitNewHero(int slotPosition, std::shared_ptr<HeroData> record) {
    position = slotPosition;
    if (!record) return;
    // CreateHeroes registers every unit on this slot already; the list is set again as a whole.
    const std::vector<HeroBase*> units =
        BattleManager::Instance()->CreateHeroes(position, std::move(record), battleHeroCamp, BattleHeroType::Hero);
    SetHeroBaseList(units);
    PlayCreateHeroAnimation();
}

void HeroPlaceholder::PlayCreateHeroAnimation() {
    // Takes each unit's present height as its landing height, so the units must already stand in
    // their final places. A unit at y = 0 is put at 7 and falls back to 0 in 0.3 seconds.
    for (const engine::Ref<HeroBase>& ref : heroBaseList) {
        HeroBase* unit = ref.Get();
        if (unit == nullptr) continue;
        engine::Transform& transform = unit->GetTransform();
        const float ground = transform.Position().y;
        glm::vec3 lifted = transform.Position();
        lifted.y = ground + DROP_HEIGHT;
        transform.SetPosition(lifted);
        engine::TransformTweens::MoveY(transform, ground, DROP_SECONDS).SetEase(engine::Ease::InQuint);
    }
}

void HeroPlaceholder::StartBattle() {
    if (engine::SpriteRenderer* marker = bgImg.Get()) marker->GetSceneObject()->SetActive(false);
    if (engine::BoxCollider* collider = touchCollider.Get()) collider->SetEnabled(false);
    // From here on RefreshLevelLabel returns early, so a record change during the battle no longer
    // sets the label up.
    levelLabelClosed = true;
    HideLevelLabel();
}

void HeroPlaceholder::RemoveHeroesFromBattleHeroList() {
    BattleManager* manager = BattleManager::CachedInstance();
    if (manager == nullptr) return;
    // Walks heroBaseList, so it has to run before RemoveBattleHeroEntity clears that list;
    // afterwards it would find no units and the manager's entries would stay.
    for (const engine::Ref<HeroBase>& ref : heroBaseList) {
        const HeroBase* unit = ref.Get();
        if (unit == nullptr) continue;
        auto& list = manager->heroes;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [unit](const engine::Ref<HeroBase>& entry) { return entry.Get() == unit; }),
                   list.end());
    }
}

void HeroPlaceholder::RemoveBattleHeroEntity() {
    // The lists go first, so the slot counts as empty and the label gets a null record even when
    // there is no container to clear.
    heroBaseList.clear();
    heroDataList.clear();
    RefreshLevelLabel();
    engine::SceneObject* container = Container();
    if (container == nullptr) return;
    // Runs from the last child to the first, so the remaining indexes stay valid if a destroyed
    // child leaves the container at once.
    for (int i = container->ChildCount() - 1; i >= 0; --i) {
        engine::SceneObject::Destroy(container->GetChild(i));
    }
}

void HeroPlaceholder::UpdateHeroInfo(engine::Transform& newHeroContainer) {
    newHeroContainer.SetParent(&GetTransform(), false);
    newHeroContainer.SetLocalPosition(glm::vec3(0.f));
    heroContainer = engine::Ref<engine::Transform>(&newHeroContainer);
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    // Reads the slot's first record, so the lists must already describe the new container's units.
    // An empty slot removes its line-up entry instead of writing one.
    if (const HeroData* record = heroData()) {
        store.UpdateFightHero(position, record->Id);
    } else {
        store.RemoveFightHero(position);
    }
}

// [SECTION] Dragging

void HeroPlaceholder::OnPress() {
    // The reference is resolved again when the callback runs, since the slot may be destroyed
    // between the press and the end of the frame.
    Timer::ScheduleEndOfFrame([self = engine::Ref<HeroPlaceholder>(this)]() {
        if (HeroPlaceholder* slot = self.Get()) slot->BeginDrag();
    }, this);
}

void HeroPlaceholder::BeginDrag() {
    if (engine::Services::Get<IDialogQuery>().IsDialogShowing()) return;
    // The copy comes before the highlights: with dragObject set, ShowCanUpgradeFx keeps this
    // slot's own highlight off.
    CreateDragObject();
    if (IsEmpty()) return;
    if (BattleManager* manager = BattleManager::CachedInstance()) manager->ShowCanUpgradeHeroes(heroBase(), true);
}

void HeroPlaceholder::CreateDragObject() {
    engine::SceneObject* container = Container();
    if (container == nullptr) return;
    // A copy that still exists is kept, so a repeated press does not make a second one.
    if (!dragObject) {
        // The copy is made while the container is visible so its units come out active.
        dragObject = engine::Ref<engine::SceneObject>(engine::SceneObject::Clone(*container, GetSceneObject()));
    }
    container->SetActive(false);
}

void HeroPlaceholder::SetDragObjectPosition(glm::vec3 worldPosition) {
    if (engine::SceneObject* copy = dragObject.Get()) copy->GetTransform().SetPosition(worldPosition);
}

void HeroPlaceholder::HideLevelLabel() {
    if (PlaceholderStatusBar* label = placeholderStatusBar.Get()) label->GetSceneObject()->SetActive(false);
}

void HeroPlaceholder::RefreshLevelLabel() {
    if (levelLabelClosed) return;
    if (PlaceholderStatusBar* label = placeholderStatusBar.Get()) label->Setup(heroData());
}

void HeroPlaceholder::SetMarker(int index) {
    // There is no range check: index has to be 0 or 1, the two entries of bgSprites.
    if (engine::SpriteRenderer* marker = bgImg.Get()) marker->SetSprite(bgSprites[static_cast<std::size_t>(index)]);
}

void HeroPlaceholder::MouseEnter() { SetMarker(1); }

void HeroPlaceholder::MouseExit() { SetMarker(0); }

void HeroPlaceholder::ShowCanUpgradeFx(bool isShow) {
    engine::SceneObject* fx = upgradeFx.Get();
    if (fx == nullptr) return;
    fx->SetActive(isShow && !dragObject);
}

void HeroPlaceholder::CloseMergeableFx() {
    if (BattleManager* manager = BattleManager::CachedInstance()) manager->ShowCanUpgradeHeroes(heroBase(), false);
}

void HeroPlaceholder::OperationEnd() {
    if (engine::SceneObject* container = Container()) container->SetActive(true);
}

void HeroPlaceholder::DestroyMovingObj() {
    if (engine::SceneObject* copy = dragObject.Get()) engine::SceneObject::Destroy(copy);
    // Emptied at once, so the next press makes a new copy and ShowCanUpgradeFx can light this slot
    // again.
    dragObject = engine::Ref<engine::SceneObject>();
    SetMarker(0);
}

bool HeroPlaceholder::CanMerged(const HeroPlaceholder* other) const {
    if (other == nullptr || other->heroData() == nullptr) return false;
    // A hero dropped back on its own slot does not merge with itself.
    if (other->heroBase() == heroBase()) return false;
    const BattleManager* manager = BattleManager::CachedInstance();
    return manager != nullptr && manager->IsCanUpgrade(other->heroBase(), heroBase());
}

void HeroPlaceholder::MergeHero(HeroPlaceholder& drag) {
    std::shared_ptr<HeroData> record = heroDataShared();
    BattleManager* manager = BattleManager::CachedInstance();
    if (!record || manager == nullptr) return;
    // The level-up, its price and the consumed copy land together or not at all.
    AccountRecord& account = AccountRecord::Instance();
    // Remembered because a database rollback does not touch values in memory: if the level went
    // from 4 to 5 and the commit fails, 4 is written back below.
    const int oldLv = record->Lv;
    const int oldCoins = account.Coins, oldGems = account.Gems, oldExp = account.HeroExp;
    std::optional<Transaction> tx;
    // Opened before the upgrade so that the level-up and the removal of the copy share one commit.
    // With no connection tx stays empty and the commit is skipped.
    if (DbConnection* db = DatabaseHelper::Instance().Connection()) tx.emplace(*db);
    const bool upgraded = engine::Services::Get<IHeroUpgrade>().UpgradeHero(*record, MERGE_SOURCE);
    if (!upgraded) {
        drag.OperationEnd();
        return;
    }
    HeroStore& store = account.GetHeroStore();
    std::shared_ptr<HeroData> consumed = drag.heroDataShared();
    bool ok = true;
    if (consumed) ok = store.RemoveCollectedHero(consumed->Id);  // also takes it off the board
    if (ok && tx) ok = tx->Commit();
    if (!ok) {
        if (tx && tx->Active()) tx->Rollback();
        record->Lv = oldLv;
        account.Coins = oldCoins;
        account.Gems = oldGems;
        account.HeroExp = oldExp;
        LOG_ERROR("HeroPlaceholder: the merge onto slot ", position, " was not saved; nothing changed");
        drag.OperationEnd();
        return;
    }
    // Units are destroyed only past this point, once the save has gone through. Each slot first
    // leaves the manager's list, then loses its own lists and objects.
    drag.RemoveHeroesFromBattleHeroList();
    drag.RemoveBattleHeroEntity();

    RemoveHeroesFromBattleHeroList();
    RemoveBattleHeroEntity();
    PlayUpgradeEffect();
    // The local shared pointer has kept the record alive through the clearing above. CreateHeroes
    // registers the new units on the slot, which is why it must be empty by now.
    manager->CreateHeroes(position, record, BattleHeroCamp::Self, BattleHeroType::Hero);
    engine::Services::Get<IBoardMergeListener>().OnMerged();
}

void HeroPlaceholder::PlayUpgradeEffect() {
    if (BaseEffect* effect = GameEffectManager::Instance().ShowEffect(UPGRADE_EFFECT, GetTransform().Position())) {
        effect->GetTransform().SetLocalScale(glm::vec3(4.f));
    }
}
