/*
 * Turns slots, line-up and level formation into fighting units, then carries the battle through
 * one chain of calls to its result. Awake measures the slots before it creates units, because
 * CreateHero refuses to work without a grid size. DoBattleStart dispatches START_BATTLE, and the
 * listener added in OnEnable answers with BattleStart, which sets startBattle and so lets Update
 * run the clock. The clock and OnDie both end in GameOver, which tells the units, saves the payout
 * and schedules ShowResult. The unit lists are shared with the units through IBattleField, so
 * loops that call into units walk copies.
 */
#include "battle/manager/BattleManager.h"

#include <algorithm>
#include <cstdio>

#include <glm/geometric.hpp>

#include "battle/board/BoardGeometry.h"
#include "battle/board/LineUp.h"
#include "battle/camera/TimeManager.h"
#include "battle/level/LevelData.h"
#include "battle/level/LevelManager.h"
#include "battle/manager/IBattleResultView.h"
#include "battle/services/BattleSeams.h"
#include "battle/services/HeroStatusBar.h"
#include "battle/services/IBattleAnalytics.h"
#include "battle/slots/HeroPlaceholder.h"
#include "battle/unit/HeroBase.h"
#include "data/DatabaseHelper.h"
#include "data/db/SaveWrites.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "foundation/Reg.h"
#include "foundation/devtools/CaptureScreenshotSimple.h"
#include "foundation/devtools/TestHelper.h"
#include "foundation/events/AppEvent.h"
#include "foundation/timer/Timer.h"

namespace {

const char* const OWN_SLOTS = "role";
const char* const ENEMY_SLOTS = "enemy";

// Valid positions are 0 to 8. Line-up entries and level formations are both checked with this
// before a slot is looked up.
bool OnBoard(int position) { return position >= 0 && position < BattleManager::fightingBoardCapacity; }

// Drops the entry of `unit` (and any entry whose unit is gone) from a list, keeping the order.
void RemoveUnit(HeroList& list, const HeroBase* unit) {
    // Entries whose unit no longer exists go too, so that the empty() tests in OnDie count living
    // units and a stale handle cannot keep a side in the battle.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [unit](const engine::Ref<HeroBase>& ref) {
                                  const HeroBase* live = ref.Get();
                                  return live == nullptr || live == unit;
                              }),
               list.end());
}

// Compares resolved pointers, so a null `unit` would match an entry whose unit is gone. OnDie
// turns null away before asking.
bool Lists(const HeroList& list, const HeroBase* unit) {
    return std::any_of(list.begin(), list.end(), [unit](const engine::Ref<HeroBase>& ref) { return ref.Get() == unit; });
}

// The live units of a list, resolved now (the list may change while they are told something).
std::vector<engine::Ref<HeroBase>> Snapshot(const HeroList& list) { return list; }

}  // namespace

BattleManager::BattleManager() = default;
BattleManager::~BattleManager() = default;

std::shared_ptr<Hero> BattleManager::LookUpHero(int heroId) { return engine::Services::Get<IHeroLookup>().GetHero(heroId); }

// [SECTION] Life

void BattleManager::Awake() {
    InitBattleField();
    gameStatus = GameStatus::Ready;
}

void BattleManager::OnEnable() {
    // A conductor without a battle (the home screen's idle field) is neither the instance nor the
    // current field: screens asking whether a battle is on see none, and its units ask it directly.
    if (IsBattleState) {
        m_ins = engine::Ref<BattleManager>(this);
        IBattleField::SetCurrent(this);
    }
    // Added whatever IsBattleState says. OnDisable removes it with the same object and method
    // pair, so the two calls have to be changed together.
    Reg::EventDispatcher.AddEventListener(AppEventType::START_BATTLE,
                                          EventListener::Bind(this, &BattleManager::BattleStart), 0);
}

void BattleManager::OnDisable() {
    Reg::EventDispatcher.RemoveEventListener(AppEventType::START_BATTLE,
                                             EventListener::Bind(this, &BattleManager::BattleStart));
    // Clears the current field only while it is still this one. Another conductor may have been
    // enabled in the meantime, and its registration must survive.
    if (IBattleField::Current() == this) IBattleField::SetCurrent(nullptr);
}

void BattleManager::OnDestroy() {
    if (IBattleField::Current() == this) IBattleField::SetCurrent(nullptr);
    engine::RenderSettings::SetAmbientSkyColor(glm::vec4(1.f));
}

void BattleManager::Update() { BattleTimeUpdate(); }

// Empties the four unit lists without destroying the units' scene objects; that is the work of
// ClearBattlefield. InitPoints has to come before InitRole, since the units need both the slots
// and the grid size it finds.
void BattleManager::InitBattleField() {
    heroes.clear();
    enemies.clear();
    heroSoldiers.clear();
    enemySoldiers.clear();
    if (!IsBattleState) return;
    InitPoints();
    InitRole();
}

// [SECTION] Set-up

void BattleManager::InitPoints() {
    pointId2Trans_Hero.clear();
    pointId2Trans_Enemy.clear();
    // The slot root is searched under the manager's parent, so it has to share that parent with
    // the manager.
    engine::SceneObject* parent = GetSceneObject()->Parent();
    engine::Transform* root = parent != nullptr ? parent->GetTransform().Find(pointsParent) : nullptr;
    if (root == nullptr) {
        LOG_ERROR("BattleManager: no slot root \"", pointsParent, "\" beside the manager");
        // Leaving here keeps both slot maps empty and gridSize at its earlier value, which is 0 on
        // a first set-up, so CreateHero then makes no units.
        return;
    }
    auto collect = [](engine::Transform* group, BattleHeroCamp camp, std::map<int, engine::Ref<HeroPlaceholder>>& out) {
        if (group == nullptr) return;
        // A slot's position is its child index in the group, so the order of the children in the
        // scene decides the board numbering. Children beyond the ninth are ignored, and a shorter
        // group simply gives fewer slots.
        for (int key = 0; key < fightingBoardCapacity && key < group->ChildCount(); ++key) {
            HeroPlaceholder* slot = group->GetChild(key)->GetSceneObject()->GetComponent<HeroPlaceholder>();
            // The key is entered even if the child has no HeroPlaceholder. Slot then finds the key
            // but returns null, the same answer as for a missing key.
            out[key] = engine::Ref<HeroPlaceholder>(slot);
            if (slot != nullptr) slot->Init(key, camp);
        }
    };
    collect(root->Find(OWN_SLOTS), BattleHeroCamp::Self, pointId2Trans_Hero);
    collect(root->Find(ENEMY_SLOTS), BattleHeroCamp::Enemy, pointId2Trans_Enemy);
    HeroPlaceholder* first = Slot(BattleHeroCamp::Self, 0);
    HeroPlaceholder* second = Slot(BattleHeroCamp::Self, 1);
    // One measurement on the player's side serves both camps. With slots 0 and 1 standing 2 units
    // apart the grid size is 1.8; if either is missing it is 0, and CreateHero rejects units for
    // the enemy side as well.
    gridSize = first != nullptr && second != nullptr
                   ? 0.9f * glm::distance(first->GetTransform().Position(), second->GetTransform().Position())
                   : 0.f;
}

void BattleManager::InitRole() {
    isGameEnd = false;
    GenerationHeroes();
    if (!TestHelper::IsTestMode) GenerationEnemies();  // the developer's test mode fills the enemy side by hand
}

void BattleManager::GenerationHeroes() {
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    // Sorts the account's own list in place, so the new order stays in the store after this call.
    // Positions 4, 0, 2 are created as 0, 2, 4, and entries sharing a position keep their relative
    // order. The comparison dereferences each entry, so the list must hold no null pointers.
    std::stable_sort(store.fightHeroInfos.begin(), store.fightHeroInfos.end(),
                     [](const std::shared_ptr<FightHeroInfo>& a, const std::shared_ptr<FightHeroInfo>& b) {
                         return a->boardPosition < b->boardPosition;
                     });
    // A copy: creating units must not be disturbed by a change of the line-up list.
    const std::vector<std::shared_ptr<FightHeroInfo>> lineUp = store.fightHeroInfos;
    for (const std::shared_ptr<FightHeroInfo>& entry : lineUp) {
        if (!OnBoard(entry->boardPosition)) {
            LOG_WARN("BattleManager: line-up entry of record ", entry->Id, " on position ", entry->boardPosition,
                     " is off the board; skipped");
            continue;
        }
        // The entry's Id names an owned record, not a kind of hero. The kind is the record's
        // HeroId, which CreateHero uses for its row lookup.
        std::shared_ptr<HeroData> record = store.GetHeroDataByRecordID(entry->Id);
        if (!record) {
            LOG_WARN("BattleManager: line-up entry on position ", entry->boardPosition, " names record ", entry->Id,
                     ", which is not owned; skipped");
            continue;
        }
        CreateHeroes(entry->boardPosition, record, BattleHeroCamp::Self, BattleHeroType::Hero);
    }
}

void BattleManager::GenerationEnemies() {
    enemies.clear();
    // Holding a shared pointer of its own keeps the level data alive through the loop, even if the
    // current level is replaced while units are being created.
    std::shared_ptr<LevelData> level = LevelManager::currentLevelData;
    if (!level) return;
    for (const LevelData::Entry& entry : level->enemyConfig) {
        if (!OnBoard(entry.first)) {
            LOG_WARN("BattleManager: formation slot ", entry.first, " is off the board; skipped");
            continue;
        }
        // A formation slot without a record is left empty, with no warning.
        if (!entry.second) continue;
        std::shared_ptr<Hero> row = LookUpHero(entry.second->HeroId);
        if (!row) {
            LOG_WARN("BattleManager: formation slot ", entry.first, " names hero ", entry.second->HeroId,
                     ", which has no hero row; skipped");
            continue;
        }
        // Writes the row into the level's own record, since the entry shares it by pointer.
        // CreateHero fills in a row only where none is set, so this one stays.
        entry.second->Hero = std::move(row);
        CreateHeroes(entry.first, entry.second, BattleHeroCamp::Enemy, BattleHeroType::Hero);
    }
}

// [SECTION] Unit creation

HeroPlaceholder* BattleManager::Slot(BattleHeroCamp camp, int posIndex) const {
    // A camp other than Enemy is looked up on the player's side.
    const auto& map = camp == BattleHeroCamp::Enemy ? pointId2Trans_Enemy : pointId2Trans_Hero;
    const auto it = map.find(posIndex);
    return it != map.end() ? it->second.Get() : nullptr;
}

std::vector<HeroBase*> BattleManager::CreateHeroes(int posIndex, std::shared_ptr<HeroData> heroData,
                                                   BattleHeroCamp camp, BattleHeroType type) {
    std::vector<HeroBase*> created;
    if (!heroData) {
        LOG_ERROR("BattleManager::CreateHeroes without a hero record");
        return created;
    }
    // One record can stand for several units on the same slot. They all share this HeroData, so a
    // change made through one unit's record is seen by the others.
    const int count = heroData->GetGridUnitCount();
    glm::vec3 centre(0.f);
    if (posIndex >= 0) {
        HeroPlaceholder* slot = Slot(camp, posIndex);
        // The container is checked before the first unit is made, so a slot without one gives an
        // empty result and leaves no units behind.
        engine::Transform* container = slot != nullptr ? slot->heroContainer.Get() : nullptr;
        if (container == nullptr) {
            LOG_ERROR("BattleManager: no slot ", posIndex, " with a unit container on the ",
                      camp == BattleHeroCamp::Enemy ? "enemy" : "own", " side");
            return created;
        }
        centre = container->Position();
    }
    const std::map<int, int> cells = LineUp::GetLineUpByNum(count);
    for (int i = 0; i < count; ++i) {
        HeroBase* unit = CreateHero(posIndex, heroData, camp, type);
        // Units made before a failure are kept. If the third of four cannot be created, the first
        // two are already on the side's list and are returned, so callers must not expect `count`
        // entries.
        if (unit == nullptr) break;
        if (posIndex >= 0) {
            // Unit i takes the cell the line-up table gives it, or cell i if the table has no
            // entry. If the table maps unit 2 to cell 5 it stands on cell 5; without that entry it
            // stands on cell 2.
            const auto cell = cells.find(i);
            unit->GetTransform().SetPosition(BoardGeometry::CellPosition(centre, cell != cells.end() ? cell->second : i));
            if (startBattle) unit->HandleOtherSkillOnce();  // joins a running battle on its slot
        }
        created.push_back(unit);
    }
    return created;
}

HeroBase* BattleManager::CreateHero(int posIndex, const std::shared_ptr<HeroData>& heroData, BattleHeroCamp camp,
                                    BattleHeroType type) {
    // Checked for units outside any slot too, so a board that could not be measured creates
    // nothing at all.
    if (gridSize <= 0.f) {
        LOG_ERROR("BattleManager: the board has no measurable cell (grid size ", gridSize, "); no unit created");
        return nullptr;
    }
    HeroPlaceholder* slot = posIndex >= 0 ? Slot(camp, posIndex) : nullptr;
    HeroBase* unit = CreateHero(posIndex, glm::vec3(0.f), slot, heroData, camp, type);
    if (unit == nullptr) return nullptr;
    // The unit joins its side only once it has been fully created, so a failed creation never
    // reaches the lists.
    if (camp == BattleHeroCamp::Enemy) {
        AddEnemy(unit);
    } else {
        AddHero(unit);
    }
    return unit;
}

// Builds the unit without registering it on a side; the shorter overload does that. `pos` counts
// only for a negative `posIndex`, because CreateHeroes places slotted units afterwards. `heroData`
// is dereferenced unchecked and must not be null.
HeroBase* BattleManager::CreateHero(int posIndex, glm::vec3 pos, HeroPlaceholder* placeholder,
                                    const std::shared_ptr<HeroData>& heroData, BattleHeroCamp camp,
                                    BattleHeroType type) {
    std::shared_ptr<Hero> row = LookUpHero(heroData->HeroId);
    if (!row) {
        LOG_ERROR("BattleManager: hero ", heroData->HeroId, " has no hero row; no unit created");
        return nullptr;
    }
    // Fills the gap for records that arrive without a row. OnDie later reads the SoldierId through
    // this pointer.
    if (!heroData->Hero) heroData->Hero = row;
    // The row's asset name selects the template: a name "Archer" would load "Prefabs/Hero/Archer".
    const std::string path = std::string(UNIT_TEMPLATE_PREFIX) + row->GetAssetName();
    engine::SceneObject* parent = nullptr;
    if (placeholder != nullptr) {
        if (engine::Transform* container = placeholder->heroContainer.Get()) {
            // The container is switched on before the unit is instantiated beneath it.
            container->GetSceneObject()->SetActive(true);
            parent = container->GetSceneObject();
        }
    }
    engine::SceneObject* object = engine::SceneObject::Instantiate(path, parent);
    if (object == nullptr) return nullptr;  // logged by the engine
    HeroBase* unit = object->GetComponent<HeroBase>();
    if (unit == nullptr) {
        LOG_ERROR("BattleManager: unit template ", path, " carries no unit component");
        // Without this the instantiated object would stay in the scene with nothing in this class
        // holding it.
        engine::SceneObject::Destroy(object);
        return nullptr;
    }
    unit->InitData(posIndex, heroData, camp, type);
    if (CaptureScreenshotSimple::isRunning) {  // clean screenshots: no floating bars
        if (HeroStatusBar* bar = unit->GetHeroStatusBar()) bar->Hide();
    }
    // Runs once for each unit, so a slot whose hero has several units is given them one after
    // another.
    if (placeholder != nullptr) placeholder->SetHeroBase(unit);
    if (posIndex < 0) unit->GetTransform().SetPosition(pos);
    unit->Towards();
    return unit;
}

// There is no check for duplicates. A unit added twice would receive every broadcast twice, though
// RemoveUnit drops all its entries at once.
void BattleManager::AddHero(HeroBase* unit) {
    if (unit == nullptr) return;
    heroes.push_back(engine::Ref<HeroBase>(unit));
    unit->JoinField(this);
}

void BattleManager::AddEnemy(HeroBase* unit) {
    if (unit == nullptr) return;
    enemies.push_back(engine::Ref<HeroBase>(unit));
    unit->JoinField(this);
}

// [SECTION] Battle

void BattleManager::DoBattleStart() {
    // One start per battle: a second call (the first level's own start meeting the battle button, say)
    // or one after the end changes nothing.
    if (gameStatus != GameStatus::Ready) return;
    // Set before the event goes out, so a listener that calls DoBattleStart again is turned away
    // by the check above.
    gameStatus = GameStatus::Playing;
    AppEvent evt(AppEventType::START_BATTLE);
    // BattleStart is reached only through this event, so the conductor has to be enabled at this
    // point for its own battle to begin.
    Reg::EventDispatcher.DispatchEvent(&evt);
    AccountRecord::Instance().Update();
    engine::Services::Get<IBattleAnalytics>().LevelEnter();
}

void BattleManager::BattleStart(AppEvent& /*evt*/) {
    for (const auto& [key, slot] : pointId2Trans_Hero) {
        if (HeroPlaceholder* live = slot.Get()) live->StartBattle();
    }
    for (const auto& [key, slot] : pointId2Trans_Enemy) {
        if (HeroPlaceholder* live = slot.Get()) live->StartBattle();
    }
    CacheAndApproachHero();
    HandleOtherSkills();
    // From here on Update runs the clock, and CreateHeroes and PlaceUnit set up the secondary
    // skill of units that arrive later.
    startBattle = true;
    isGameEnd = false;
}

// Walks the two main lists only; the soldier groups are not visited here, unlike in
// HandleOtherSkills.
void BattleManager::CacheAndApproachHero() {
    for (const engine::Ref<HeroBase>& ref : Snapshot(heroes)) {
        if (HeroBase* unit = ref.Get()) unit->Approach(nullptr);
    }
    for (const engine::Ref<HeroBase>& ref : Snapshot(enemies)) {
        if (HeroBase* unit = ref.Get()) unit->Approach(nullptr);
    }
}

void BattleManager::HandleOtherSkills() {
    // Snapshots: a unit's set-up may add or remove units (a summon, a teleport that kills nobody yet).
    auto handle = [](const HeroList& list) {
        for (const engine::Ref<HeroBase>& ref : Snapshot(list)) {
            if (HeroBase* unit = ref.Get()) unit->HandleOtherSkillOnce();
        }
    };
    handle(heroes);
    // The whole map is copied, not just each group, because a skill that adds a soldier group
    // would change the map during the walk.
    for (const auto& [id, group] : SoldierGroups(heroSoldiers)) handle(group);
    handle(enemies);
    for (const auto& [id, group] : SoldierGroups(enemySoldiers)) handle(group);
}

void BattleManager::PlaceUnit(HeroBase* unit, glm::vec3 position) {
    if (unit == nullptr) return;
    unit->GetTransform().SetPosition(position);
    if (startBattle) unit->HandleOtherSkillOnce();
}

// `id` is the record's Id, not its HeroId. Where several units share the record, the first living
// one in creation order answers for all. False means either that no unit matched or that the unit
// itself returned false. The live list can be walked without a copy because the loop is left as
// soon as a unit has been called.
bool BattleManager::UseHeroSkill(int id, bool isAuto, std::function<void()> onRelease) {
    for (const engine::Ref<HeroBase>& ref : heroes) {
        HeroBase* unit = ref.Get();
        if (unit != nullptr && unit->heroData && unit->heroData->Id == id) {
            return unit->ReleaseSkillById(1, isAuto, std::move(onRelease));
        }
    }
    return false;
}

void BattleManager::BattleTimeUpdate() {
    if (!startBattle) return;
    // Loads the clock on the first running frame. With a battle length of 90 and a frame of 0.02
    // s, that frame ends at 89.98.
    if (gameTime <= 0.f) gameTime = battleTime_Sec;
    gameTime -= engine::Time::DeltaTime();
    // Running out of time is a loss, however few enemies remain.
    if (gameTime <= 0.f) GameOver(false);
}

void BattleManager::OnDie(HeroBase* unit, bool isEnemy) {
    if (unit == nullptr) return;
    // Only a unit of this battle's lists can end it: another conductor's unit, or one already taken
    // off, changes nothing.
    if (!Lists(isEnemy ? enemies : heroes, unit)) return;
    if (isEnemy) {
        RemoveUnit(enemies, unit);
        // The test has to follow the removal, since the dying unit is still listed until then.
        // Taking out the last enemy wins the battle.
        if (enemies.empty()) GameOver(true);
        return;
    }
    if (unit->IsSoldier() && unit->heroData && unit->heroData->Hero) {
        // A soldier of the player's side can be listed both in `heroes` and in the group under its
        // SoldierId, so it is taken out of both. A group left empty keeps its key in the map.
        const auto group = heroSoldiers.find(unit->heroData->Hero->SoldierId);
        if (group != heroSoldiers.end()) RemoveUnit(group->second, unit);
    }
    RemoveUnit(heroes, unit);
    if (heroes.empty()) GameOver(false);
}

void BattleManager::BroadcastOver(bool win) {
    auto tell = [](const HeroList& list, bool outcome) {
        for (const engine::Ref<HeroBase>& ref : Snapshot(list)) {
            if (HeroBase* unit = ref.Get()) unit->GameOver(outcome);
        }
    };
    tell(heroes, win);
    for (const auto& [id, group] : heroSoldiers) tell(group, win);
    // Each side hears its own result: on a win the player's units are told true and the enemy's
    // false.
    tell(enemies, !win);
    for (const auto& [id, group] : enemySoldiers) tell(group, !win);
}

void BattleManager::GameOver(bool win) {
    // The first end decides the battle; a later call (a unit dying after a time-out) changes nothing.
    if (isGameEnd) return;
    TimeManager::Instance().ResetTime();
    if (!IsBattleState) return;
    BroadcastOver(win);
    // Stops the clock and ends the skill set-up for units created from now on.
    startBattle = false;
    isGameEnd = true;
    gameStatus = GameStatus::Over;
    // Only the losing side's soldier groups are put into the die state here; units on the main
    // lists have just the GameOver call from the broadcast.
    SoldierGroups& losers = win ? enemySoldiers : heroSoldiers;
    for (const auto& [id, group] : losers) {
        for (const engine::Ref<HeroBase>& ref : Snapshot(group)) {
            if (HeroBase* unit = ref.Get()) unit->SetDieState();
        }
    }
    // The payout and the level advance are one commit: a run killed at any instant has either both
    // or neither, so a level is never paid twice.
    std::vector<RewardContext> rewards = LevelManager::Instance().GetCompleteRewards();
    // The rewards are collected before LevelFinished is called further down, so they belong to the
    // level just fought. `win` goes into the same save as the rewards.
    const bool saved = AccountRecord::Instance().FinishBattle(rewards, win);
    if (!saved) {
        // The result must not show coins the account did not get, and the level stays where the save is.
        const DbConnection* db = DatabaseHelper::Instance().Connection();
        SaveFailures::Report("the battle's outcome could not be saved to the game database" +
                             (db != nullptr ? " " + db->Path() : std::string()) + "; coins and level stay as they were");
        // Has to happen before the timer below copies the list, or the result view would still
        // receive the rewards.
        rewards.clear();
    }
    if (win) {
        engine::Services::Get<IWinCheer>().Cheer();
        // The level manager moves on only after a win that was saved. The cheer above depends on
        // the win alone.
        if (saved) LevelManager::Instance().LevelFinished();
    }
    engine::Services::Get<IBattleAnalytics>().LevelEnd(win);
    // The callback carries its own copy of the rewards and a handle instead of a bare pointer. If
    // the conductor is gone when the delay has passed, the handle gives null and nothing is shown.
    Timer::Schedule(RESULT_DELAY_SECONDS, [self = engine::Ref<BattleManager>(this), win, rewards]() {
        if (BattleManager* manager = self.Get()) manager->ShowResult(win, rewards);
    }, this);
}

void BattleManager::ShowResult(bool win, const std::vector<RewardContext>& rewards) {
    if (IBattleResultView* view = engine::Services::Find<IBattleResultView>()) {
        view->ShowResult(win, rewards);
        return;
    }
    LOG_INFO("BattleManager: battle ", win ? "won" : "lost", "; no result view installed");
}

void BattleManager::CloseAllSelectState() {
    for (const auto& [key, slot] : pointId2Trans_Hero) {
        if (HeroPlaceholder* live = slot.Get()) live->CloseSelectState();
    }
}

// Destroys the scene objects but leaves the entries in the lists; InitBattleField is what empties
// them.
void BattleManager::ClearBattlefield() {
    auto destroy = [](const HeroList& list) {
        for (const engine::Ref<HeroBase>& ref : list) {
            if (HeroBase* unit = ref.Get()) engine::SceneObject::Destroy(unit->GetSceneObject());
        }
    };
    destroy(heroes);
    for (const auto& [id, group] : heroSoldiers) destroy(group);
    destroy(enemies);
    for (const auto& [id, group] : enemySoldiers) destroy(group);
}

// [SECTION] Board questions

bool BattleManager::IsCanUpgrade(const HeroBase* movingHeroBase, const HeroBase* placeHeroBase) const {
    if (movingHeroBase == nullptr || placeHeroBase == nullptr) return false;
    if (!movingHeroBase->heroData || !placeHeroBase->heroData) return false;
    // Both kind and level must match: hero 12 at level 2 merges with another hero 12 at level 2,
    // but not with one at level 3. A unit compared with itself also passes, so callers have to
    // rule that case out.
    return movingHeroBase->heroData->HeroId == placeHeroBase->heroData->HeroId &&
           movingHeroBase->heroData->Lv == placeHeroBase->heroData->Lv;
}

void BattleManager::ShowCanUpgradeHeroes(const HeroBase* heroBase, bool isShow) {
    if (heroBase == nullptr || !heroBase->heroData) return;
    for (const auto& [key, ref] : pointId2Trans_Hero) {
        HeroPlaceholder* slot = ref.Get();
        HeroBase* first = slot != nullptr ? slot->heroBase() : nullptr;
        // Skips empty slots and the slot whose unit is `heroBase` itself, which would otherwise
        // match.
        if (first == nullptr || first == heroBase || !first->heroData) continue;
        if (first->heroData->HeroId == heroBase->heroData->HeroId && first->heroData->Lv == heroBase->heroData->Lv) {
            // Hiding uses the same match as showing. To switch off the same slots, pass the same
            // hero before its level or the board changes.
            slot->ShowCanUpgradeFx(isShow);
        }
    }
}
