/*
 * Runs an endless decorative fight: while enemies are missing, Update starts one spawn routine a
 * frame, and each enemy's death callback frees its place and drops gold that a timer later sweeps
 * to the chest. curEnemyCount ties this together: it rises when a spawn starts and falls when the
 * spawn fails or the enemy dies. OnEnable clears the earlier run, sets the enemy limit and pool,
 * and leaves the own heroes to a routine at the end of the frame. Freezing reaches only listed
 * units, so units that start walking later check isBattleFreeze themselves.
 */
#include "meta/idle/IdleBattleController.h"

#include <algorithm>

#include "battle/anim/HeroAnimBase.h"
#include "battle/camera/TimeManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/services/HeroStatusBar.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "data/DatabaseHelper.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "data/records/OfflineRewardsManager.h"
#include "data/tables/Hero.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/AsyncLoad.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/timer/Timer.h"
#include "ui/tabs/TabBarController.h"

namespace {

engine::Ref<IdleBattleController>& Last() {
    static engine::Ref<IdleBattleController> last;
    // The static reference outlives any one controller, so a reset hook is registered for it; the
    // static bool makes that happen once, on first use.
    static const bool registered = engine::ProcessState::Register("meta.IdleBattleController.Instance", [] { last.Reset(); });
    (void)registered;
    return last;
}

// Decoration draws from the presentation stream: the battle's draws stay as a seed gives them.
engine::RandomGenerator& Dice() { return engine::Random::Presentation(); }

void DestroyAll(std::vector<engine::Ref<HeroBase>>& units) {
    // Units that are already gone give null and are skipped; the list is emptied either way.
    for (const engine::Ref<HeroBase>& ref : units) {
        if (HeroBase* unit = ref.Get()) engine::SceneObject::Destroy(unit->GetSceneObject());
    }
    units.clear();
}

}  // namespace

IdleBattleController* IdleBattleController::Instance() { return Last().Get(); }

// [SECTION] Parts

int IdleBattleController::MaxEnemyCountFor(int fightHeroes) { return std::clamp(fightHeroes, 1, 3); }

// With the default ids 31, 32, 10, 29, chapter 1 gives 31 and 32, and chapter 2 gives 10 and 29. A
// list of fewer than two ids is returned whole, which also keeps size() - 2 from wrapping around.
std::vector<int> IdleBattleController::EnemyPoolFor(const std::vector<int>& ids, int chapter) {
    if (ids.size() < 2) return ids;
    if (chapter > 1) return {ids[ids.size() - 2], ids[ids.size() - 1]};
    return {ids[0], ids[1]};
}

// Off the home page the rect, one screen wide, lies wholly outside the visible range 0 to 1: from
// -1 to 0, or from 1 to 2.
float IdleBattleController::CameraXFor(int pageIndex) {
    if (pageIndex > TabBarController::HomePageIndex) return -1.f;
    if (pageIndex < TabBarController::HomePageIndex) return 1.f;
    return 0.f;
}

glm::vec3 IdleBattleController::GetGenPosition(int dir) const {
    const engine::Camera* camera = idleCamera.Get();
    // dir picks the viewport edge here and the direction of the shift below: SPAWN_INSET is taken
    // from x for 1 and added for -1. Without a camera the shift starts from the origin.
    const glm::vec3 w =
        camera != nullptr ? camera->ViewportToWorldPoint({dir == 1 ? 1.f : 0.f, 0.6f, viewDepth}) : glm::vec3(0.f);
    const engine::Transform* parent = container.Get();
    const float z = parent != nullptr ? parent->Position().z : 0.f;
    // Spreads the units in depth, so that those of one side don't all appear on one spot: with the
    // container at z = 0 they land between -20 and -30.
    const float r = Dice().RangeF(0.f, 10.f);
    return {w.x - SPAWN_INSET * static_cast<float>(dir), w.y, z - 20.f - r};
}

// [SECTION] Life

void IdleBattleController::Awake() {
    Last() = engine::Ref<IdleBattleController>(this);
    // Measured once, as the reference point for SendBackDrifters; without a camera it stays at the
    // origin.
    if (const engine::Camera* camera = idleCamera.Get()) {
        screenCenterPosition = camera->ViewportToWorldPoint({0.5f, 0.5f, viewDepth});
    }
}

void IdleBattleController::OnEnable() {
    TimeManager::Instance().ResetTime();
    DestroyRun();
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    // An empty fight list still gives one enemy, to match the single collected hero that stands in
    // for it; five fight heroes give three enemies.
    maxEnemyCount = MaxEnemyCountFor(static_cast<int>(store.fightHeroInfos.size()));
    enemyPool = EnemyPoolFor(idleEnemiesIds, AccountRecord::Instance().CurrentChapter);
    StartRoutine(MakeOwnHeroesAtEndOfFrame(), "IdleBattle.OwnHeroes");
    RefreshTreasureState();
}

void IdleBattleController::OnDestroy() {
    // DestroyRun calls this too, so it must leave the controller usable. It covers the icons still
    // lying or jumping on the field; those flying to the chest have left the list and are
    // destroyed by their own tween's completion.
    for (const engine::Ref<engine::Transform>& gold : golds) {
        if (engine::Transform* t = gold.Get()) engine::SceneObject::Destroy(t->GetSceneObject());
    }
    golds.clear();
}

// The units and gold icons of an earlier run go; the counts start again.
void IdleBattleController::DestroyRun() {
    DestroyAll(selfHeroes);
    DestroyAll(EnemyList);
    OnDestroy();
    if (engine::Transform* parent = container.Get()) {
        // Enemies still on their way in (made, not yet listed) are children of the container too.
        for (int i = parent->ChildCount() - 1; i >= 0; --i) {
            // The loop runs from the last child down, so a child that leaves the parent when
            // destroyed doesn't shift the indices still to come. Children without a HeroBase are
            // left alone.
            engine::SceneObject* child = parent->GetChild(i)->GetSceneObject();
            if (child->GetComponent<HeroBase>() != nullptr) engine::SceneObject::Destroy(child);
        }
    }
    curEnemyCount = 0;
    currentGoldTime = 0.f;
}

void IdleBattleController::Update() {
    // While frozen, no enemy is started and the gold timer stands still, so the sweep later goes
    // on from the time already counted.
    if (isBattleFreeze) return;
    // At most one start a frame: three missing enemies take three frames. This relies on
    // EnemyRoutine raising the count before its first wait; otherwise each frame of loading would
    // start another enemy.
    if (curEnemyCount < maxEnemyCount) StartRoutine(EnemyRoutine(), "IdleBattle.Enemy");
    currentGoldTime += engine::Time::DeltaTime();
    if (currentGoldTime > collectGoldInterval) CollectGolds();
    SendBackDrifters();
}

void IdleBattleController::SendBackDrifters() {
    for (const engine::Ref<HeroBase>& ref : selfHeroes) {
        HeroBase* hero = ref.Get();
        // Only a hero that is looking for a target is moved, so one in the middle of a fight isn't
        // pulled away from it.
        if (hero == nullptr || hero->State() != ERoleState::FindTarget) continue;
        const glm::vec3 p = hero->GetTransform().Position();
        // With the centre at x = 0, a hero at -21 is put at 15, while one at exactly -20 stays.
        // Depth and height are kept.
        if (p.x < screenCenterPosition.x - DRIFT_LIMIT) {
            hero->ForceLocation({screenCenterPosition.x + DRIFT_RETURN, p.y, p.z});
        }
    }
}

// [SECTION] Own heroes

engine::Routine IdleBattleController::MakeOwnHeroesAtEndOfFrame() {
    co_await engine::WaitEndOfFrame{};
    selfHeroes.clear();
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    std::vector<std::shared_ptr<HeroData>> heroes;
    if (!store.fightHeroInfos.empty()) {
        for (const auto& entry : store.fightHeroInfos) {
            if (std::shared_ptr<HeroData> record = entry ? store.GetHeroDataByRecordID(entry->Id) : nullptr) {
                heroes.push_back(std::move(record));
            }
        }
    } else if (!store.collectedHeroes.empty()) {
        heroes.push_back(store.collectedHeroes.front());
    }
    for (const std::shared_ptr<HeroData>& heroData : heroes) GenerationHero(heroData);
}

void IdleBattleController::GenerationHero(const std::shared_ptr<HeroData>& heroData) {
    engine::Transform* parent = container.Get();
    BattleManager* manager = battleManager.Get();
    std::shared_ptr<Hero> row = DatabaseHelper::Instance().GetHeroById(heroData->HeroId);
    if (parent == nullptr || manager == nullptr || !row) {
        LOG_WARN("IdleBattleController: no idle hero for hero ", heroData->HeroId,
                 parent == nullptr || manager == nullptr ? " (no container or conductor)" : " (no hero row)");
        return;
    }
    engine::SceneObject* object =
        engine::SceneObject::Instantiate(std::string(HERO_TEMPLATE_PREFIX) + row->GetAssetName(), parent->GetSceneObject());
    HeroBase* unit = object != nullptr ? object->GetComponent<HeroBase>() : nullptr;
    // A template without a HeroBase is destroyed again, so that no stray object stays under the
    // container.
    if (unit == nullptr) {
        if (object != nullptr) engine::SceneObject::Destroy(object);
        return;
    }
    selfHeroes.emplace_back(unit);
    engine::Transform& t = unit->GetTransform();
    t.SetPosition(GetGenPosition(-1));
    // The viewport point also carries a height, which is of no use here: the local height is set
    // to 0 to stand the unit on the container's level.
    glm::vec3 local = t.LocalPosition();
    local.y = 0.f;
    t.SetLocalPosition(local);
    manager->AddHero(unit);
    unit->InitData(heroData, BattleHeroCamp::Self, BattleHeroType::IdleHero);
    // The sheet is built from a new HeroData at OWN_HERO_LEVEL, not from the player's record, so
    // the longer range and doubled speed stay on this copy.
    auto sheet = std::make_unique<BattleHero>(std::make_shared<HeroData>(heroData->HeroId, OWN_HERO_LEVEL, HeroQuality::Common, 1));
    sheet->AtkRange *= 1.3f;
    sheet->MoveSpeed *= 2.f;
    unit->battleHero = std::move(sheet);
    t.SetLocalScale(t.LocalScale() / UNIT_SCALE_DIVISOR);
    // The timer fires APPROACH_DELAY later, when the hero may be destroyed already; references
    // give null then, where plain pointers would dangle.
    const engine::Ref<HeroBase> ref(unit);
    const engine::Ref<IdleBattleController> self(this);
    Timer::Schedule(APPROACH_DELAY, [self, ref] {
        HeroBase* hero = ref.Get();
        if (hero == nullptr) return;
        hero->Approach(nullptr);
        // The flag is read when the timer fires, as the page may have changed during the delay.
        // Freezing comes after Approach, so that a hero doesn't set off on a frozen field.
        if (self && self->isBattleFreeze) hero->Freeze();
    }, this);
    unit->SetInvincible(true);
}

// [SECTION] Enemies

engine::Routine IdleBattleController::EnemyRoutine() {
    // Counted in the call that starts it: one routine per missing enemy.
    ++curEnemyCount;
    // An empty pool gives id 0, which is treated like any other id: without a hero row its place
    // is freed, and Update tries again on a later frame.
    const int id = enemyPool.empty() ? 0 : enemyPool[static_cast<std::size_t>(Dice().Range(0, static_cast<int>(enemyPool.size())))];
    std::shared_ptr<Hero> row = DatabaseHelper::Instance().GetHeroById(id);
    if (!row) {
        LOG_WARN("IdleBattleController: idle enemy ", id, " has no hero row");
        --curEnemyCount;
        co_return;
    }
    auto heroData = std::make_shared<HeroData>(id, 1, HeroQuality::Common, 1);
    const std::string path = std::string(HERO_TEMPLATE_PREFIX) + row->GetAssetName();
    const std::shared_ptr<engine::AsyncLoadRequest> request = engine::AsyncLoad::Start(path, engine::AssetKind::Template);
    // The wait holds a plain pointer: the request lives in this frame (a lambda owning a copy in the
    // awaited temporary is not released reliably by the compiler's coroutine lowering).
    const engine::AsyncLoadRequest* pending = request.get();
    co_await engine::WaitUntil{[pending] { return pending->IsDone(); }};
    // Looked up only after the wait, since either may have gone while the template was loading.
    engine::Transform* parent = container.Get();
    BattleManager* manager = battleManager.Get();
    // A failed load shows as a result of another kind. It ends like a missing container or
    // conductor: no unit, a warning, and the place given back.
    engine::SceneObject* object = request->Result().kind == engine::AssetKind::Template && parent != nullptr && manager != nullptr
                                      ? engine::SceneObject::Instantiate(path, parent->GetSceneObject())
                                      : nullptr;
    HeroBase* unit = object != nullptr ? object->GetComponent<HeroBase>() : nullptr;
    if (unit == nullptr) {
        LOG_WARN("IdleBattleController: the idle enemy ", path, " could not be made");
        if (object != nullptr) engine::SceneObject::Destroy(object);
        --curEnemyCount;  // its place is free again
        co_return;
    }
    engine::Transform& t = unit->GetTransform();
    t.SetPosition(GetGenPosition(1));
    manager->AddEnemy(unit);
    const engine::Ref<HeroBase> ref(unit);
    const engine::Ref<IdleBattleController> self(this);
    // The unit may outlive the controller; the reference then gives null and the death is ignored.
    unit->SetDieCallback([self, ref] {
        if (IdleBattleController* controller = self.Get()) controller->KilledEnemy(ref);
    });
    unit->InitData(1, heroData, BattleHeroCamp::Enemy, BattleHeroType::IdleHero);
    auto sheet = std::make_unique<BattleHero>(std::make_shared<HeroData>(id, 1, HeroQuality::Common, 1));
    // The two speed factors multiply, so a speed of 10 becomes 26, while a range of 13 shrinks to
    // 10.
    sheet->MoveSpeed *= 1.3f;
    sheet->AtkRange /= 1.3f;
    sheet->MoveSpeed *= 2.f;
    unit->battleHero = std::move(sheet);
    t.SetLocalScale(t.LocalScale() / UNIT_SCALE_DIVISOR);
    if (HeroStatusBar* bar = unit->GetHeroStatusBar()) bar->GetSceneObject()->SetActive(false);
    glm::vec3 local = t.LocalPosition();
    local.y = 0.f;
    t.SetLocalPosition(local);
    co_await engine::WaitEndOfFrame{};
    // The unit may have gone during the wait. A death has already lowered the count through the
    // callback, and DestroyRun has reset it, so this exit leaves the count alone.
    HeroBase* live = ref.Get();
    if (live == nullptr) co_return;
    live->Approach(nullptr);
    // SetFrozen can't reach a unit before it is listed, so a freeze that came during loading is
    // caught up on here.
    if (isBattleFreeze) live->Freeze();
    EnemyList.push_back(ref);
}

void IdleBattleController::KilledEnemy(const engine::Ref<HeroBase>& enemy) {
    // An enemy killed before it was listed isn't found, and its place is freed all the same. The
    // floor at 0 covers a death that arrives after DestroyRun has reset the count.
    const auto it = std::find(EnemyList.begin(), EnemyList.end(), enemy);
    if (it != EnemyList.end()) EnemyList.erase(it);
    curEnemyCount = std::max(0, curEnemyCount - 1);
    if (HeroBase* unit = enemy.Get()) DropGolds(unit->GetTransform().Position());
}

void IdleBattleController::DropGolds(glm::vec3 at) {
    engine::Transform* parent = container.Get();
    if (goldIconPrefab.empty() || parent == nullptr) return;
    for (int i = 0; i < GOLDS_PER_ENEMY; ++i) {
        engine::SceneObject* gold = engine::SceneObject::Instantiate(goldIconPrefab, parent->GetSceneObject());
        if (gold == nullptr) return;  // logged by the engine
        engine::Transform& t = gold->GetTransform();
        t.SetPosition(at);
        // Scatters the icons around the kill at a fixed height: a kill at x = 10, z = 40 with
        // draws of 3 and -2 lands an icon at x = 13, z = 38.
        const float a = static_cast<float>(Dice().Range(-5, 5));
        const float b = static_cast<float>(Dice().Range(-5, 5));
        // A transform's tween dies with its transform.
        engine::TransformTweens::Jump(t, {at.x + a, GOLD_REST_HEIGHT, at.z + b}, GOLD_JUMP_POWER, 1, GOLD_JUMP_SECONDS);
        golds.emplace_back(&t);
    }
}

void IdleBattleController::CollectGolds() {
    const engine::Transform* chest = idleTreasure ? &idleTreasure->GetTransform() : nullptr;
    // One unit above the chest's position; without a chest the icons fly to (0, 1, 0).
    const glm::vec3 target = (chest != nullptr ? chest->Position() : glm::vec3(0.f)) + glm::vec3(0.f, 1.f, 0.f);
    for (const engine::Ref<engine::Transform>& ref : golds) {
        engine::Transform* t = ref.Get();
        if (t == nullptr) continue;
        // An enemy may have died just before the sweep, with its icons still jumping; the jump has
        // to end or two tweens would move the same icon.
        engine::TransformTweens::Kill(*t);
        const engine::Ref<engine::SceneObject> object(t->GetSceneObject());
        engine::TransformTweens::Move(*t, target, GOLD_FLIGHT_SECONDS).OnComplete([object] {
            if (engine::SceneObject* o = object.Get()) engine::SceneObject::Destroy(o);
        });
    }
    // From here on the flying icons belong to their tweens. Keeping them listed would let a later
    // sweep pick them up again.
    golds.clear();
    currentGoldTime = 0.f;
    // Called as the icons set off, not when they arrive, and also on a sweep that found no icons.
    if (IdleTreasure* treasure = idleTreasure.Get()) treasure->Collect();
}

// [SECTION] Camera and freezing

void IdleBattleController::CameraMove(int pageIndex) {
    if (engine::Camera* camera = idleCamera.Get()) {
        // After a quick second tab change the earlier slide would still be setting the rect. The
        // kill finds it because the tween is tied to the camera with SetTarget, and the new slide
        // starts from wherever the rect is now.
        engine::Tweens::Kill(camera);
        const engine::Ref<engine::Camera> ref(camera);
        engine::Tweens::To<glm::vec4>(
            [ref] { return ref ? ref->Rect() : glm::vec4(0.f, 0.f, 1.f, 1.f); },
            [ref](glm::vec4 rect) {
                if (engine::Camera* c = ref.Get()) c->SetRect(rect);
            },
            glm::vec4(CameraXFor(pageIndex), 0.f, 1.f, 1.f), TabBarController::PageSwitchAnimationDuration)
            .SetTarget(camera);
    }
    // The fight stops or resumes at once, without waiting for the slide, and does so even when no
    // camera is linked.
    SetFrozen(pageIndex != TabBarController::HomePageIndex);
}

void IdleBattleController::SetFrozen(bool frozen) {
    isBattleFreeze = frozen;
    for (const auto* list : {&EnemyList, &selfHeroes}) {
        for (const engine::Ref<HeroBase>& ref : *list) {
            HeroBase* unit = ref.Get();
            if (unit == nullptr) continue;
            if (frozen) {
                unit->Freeze();
            } else {
                unit->UnFreeze();
            }
        }
    }
}

// [SECTION] The chest

void IdleBattleController::RefreshTreasureState() {
    // Read only: a look never writes the save.
    ForceSetTreasureState(IdleTreasure::StateForCountDown(OfflineRewardsManager::Instance().PeekCountDown(-1)));
}

void IdleBattleController::PickTreasure() {
    if (IdleTreasure* treasure = idleTreasure.Get()) treasure->Pick();
}

void IdleBattleController::ForceSetTreasureState(int value) {
    if (IdleTreasure* treasure = idleTreasure.Get()) treasure->ForceSetState(value);
}

int IdleBattleController::GetIdleTreasureState() const {
    const IdleTreasure* treasure = idleTreasure.Get();
    // A missing chest reads as 0, so a caller can't tell it from a chest whose state is 0.
    return treasure != nullptr ? treasure->GetState() : 0;
}
