#pragma once
// A small arena for unit tests: a flat navigation floor, a battle field holding both sides' lists, units
// built from test-made hero rows, and an animation wrapper that records what the unit asks of it.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/anim/HeroAnimBase.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/BattleProgress.h"
#include "battle/unit/HeroBase.h"
#include "battle/unit/IBattleField.h"
#include "data/records/HeroData.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"
#include "engine/render/RenderSettings.h"
#include "foundation/Reg.h"
#include "battle/services/HeroStatusBar.h"

namespace unittest {

constexpr float STEP = 1.f / 60.f;

// Records every call; CanMove and the speed are set by the test.
class FakeHeroAnim : public HeroAnimBase {
public:
    HeroBase* Hero() const override { return GetComponentInParent<HeroBase>(true); }
    float AnimatorSpeed() const override { return speed; }
    void SetAnimatorSpeed(float s) override { speed = s; }
    bool CanMove() const override { return canMove; }
    Key2Par GetSkillParSysByKey(const std::string&) const override { return {}; }
    void Approach() override { calls.push_back("Approach"); }
    void Run() override { calls.push_back("Run"); }
    void Idle() override { calls.push_back("Idle"); }
    void ReleaseSkill(int i) override { calls.push_back("ReleaseSkill" + std::to_string(i)); }
    void StopSkillLoop() override { calls.push_back("StopSkillLoop"); }
    void Attack() override { calls.push_back("Attack"); }
    void Win() override { calls.push_back("Win"); }
    void Loser() override { calls.push_back("Loser"); }
    void Die() override { calls.push_back("Die"); }
    void Injured() override { calls.push_back("Injured"); }
    void Sleep() override { calls.push_back("Sleep"); }
    void AwakeFromSleep() override { calls.push_back("AwakeFromSleep"); }
    void UpAttackSpeed(float) override {}
    void Freeze() override {
        calls.push_back("Freeze");
        frozenSpeed = speed;
        speed = 0.f;
    }
    void UnFreeze() override {
        calls.push_back("UnFreeze");
        speed = frozenSpeed;
    }

    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    std::vector<std::string> calls;
    float speed = 1.f;
    float frozenSpeed = 1.f;
    bool canMove = true;
};

// Records what the unit tells its bar.
class SpyStatusBar : public HeroStatusBar {
public:
    void Init(const HeroData*, const BattleHero*, bool isEnemy, float heroLv) override {
        ++inits;
        initEnemy = isEnemy;
        initLevel = heroLv;
    }
    void AddHp(float v) override { hpChange += v; }
    void ReduceHp(float v) override { hpChange -= v; }
    void AddEnergy(float v) override { energyChange += v; }
    void ReduceEnergy(float v) override { energyChange -= v; }
    void HideLevelInfo() override { ++levelHidden; }
    void Hide() override { ++hidden; }

    int inits = 0;
    bool initEnemy = false;
    float initLevel = 0.f;
    float hpChange = 0.f;
    float energyChange = 0.f;
    int levelHidden = 0;
    int hidden = 0;
};

// Both sides' lists; a death is recorded and the unit taken off its list. With endOnWipe, a side left
// empty ends the battle: every unit still listed is told the outcome, as the conductor does.
class TestField : public IBattleField {
public:
    HeroList& Heroes() override { return heroes; }
    HeroList& Enemies() override { return enemies; }
    SoldierGroups& HeroSoldiers() override { return heroSoldiers; }
    SoldierGroups& EnemySoldiers() override { return enemySoldiers; }
    void OnDie(HeroBase* unit, bool isEnemy) override {
        deaths.push_back(unit->GetSceneObject()->Name());
        HeroList& side = isEnemy ? enemies : heroes;
        std::erase(side, engine::Ref<HeroBase>(unit));
        if (endOnWipe && side.empty()) {
            for (auto& ref : heroes) {
                if (HeroBase* u = ref.Get()) u->GameOver(isEnemy);
            }
            for (auto& ref : enemies) {
                if (HeroBase* u = ref.Get()) u->GameOver(!isEnemy);
            }
        }
    }
    engine::Component* TimerOwner() override { return timerOwner.Get(); }

    HeroList heroes;
    HeroList enemies;
    SoldierGroups heroSoldiers;
    SoldierGroups enemySoldiers;
    std::vector<std::string> deaths;
    engine::Ref<engine::Component> timerOwner;
    bool endOnWipe = false;
};

struct UnitStats {
    float hp = 1000.f;
    float atk = 100.f;
    float def = 0.f;
    float atkRange = 8.f;
    float moveSpeed = 3.f;
    float crit = 0.f;
    float haste = 0.f;
    HeroType rowType = HeroType::Hero;
};

inline std::shared_ptr<HeroData> MakeHeroData(const UnitStats& stats, int heroId = 7, int lv = 1, int star = 1) {
    auto row = std::make_shared<::Hero>();
    row->Id = heroId;
    row->Name = "Hero" + std::to_string(heroId);
    row->HeroType = stats.rowType;
    row->Hp = stats.hp;
    row->Atk = stats.atk;
    row->Def = stats.def;
    row->AtkRange = stats.atkRange;
    row->MoveSpeed = stats.moveSpeed;
    row->CritRating = stats.crit;
    row->Haste = stats.haste;
    row->AtkSpeed = 1.f;
    auto data = std::make_shared<HeroData>();
    data->Id = heroId;
    data->HeroId = heroId;
    data->Lv = lv;
    data->Star = star;
    data->Quality = HeroQuality::Rare;
    data->Hero = row;
    return data;
}

// The scene of one test: an arena 60 x 60 at y = 0, fixed 1/60 s frames, a battle field installed, a
// fixed account progress (level 3, chapter 1, level 3 in the chapter) and a seeded battle stream.
class UnitScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::SetFixedStep(true, STEP);
        Reg::ResetForTests();
        engine::RenderSettings::Reset();
        engine::Random::SeedAll(1234);
        ASSERT_NE(engine::Navigation::BuildWorld(engine::NavGround::FromBox({-30.f, -1.f, -30.f}, {30.f, 0.f, 30.f})),
                  nullptr);
        BattleProgress::SetOverride(AccountProgress{3, 1, 3});
        engine::SceneObject* conductor = engine::SceneObject::Create("Conductor");
        field.timerOwner = conductor->AddComponent<BremForDebug>();
        IBattleField::SetCurrent(&field);
    }
    void TearDown() override {
        IBattleField::SetCurrent(nullptr);
        BattleProgress::SetOverride(std::nullopt);
        engine::Engine::Reset();
        engine::Navigation::ClearWorld();
        Reg::ResetForTests();
        engine::RenderSettings::Reset();
    }

    // A unit with an agent, a recording wrapper and a status bar, set up from the stats, listed on its
    // side. The sheet is built from the given rows only (no database).
    template <class Unit = HeroBase>
    Unit* MakeUnit(const std::string& name, glm::vec3 at, const UnitStats& stats, BattleHeroCamp camp,
                   BattleHeroType type = BattleHeroType::Hero) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform().SetPosition(at);
        object->AddComponent<engine::NavMeshAgent>();
        engine::SceneObject* model = engine::SceneObject::Create("Model", object);
        model->AddComponent<FakeHeroAnim>();
        engine::SceneObject* barObject = engine::SceneObject::Create("Bar", object);
        SpyStatusBar* bar = barObject->AddComponent<SpyStatusBar>();
        Unit* unit = object->AddComponent<Unit>();
        unit->heroStatusBar = bar;
        auto data = MakeHeroData(stats);
        unit->InitData(data, std::make_unique<BattleHero>(data, std::vector<EquipmentData>{}, std::vector<Skill>{}),
                       camp, type);
        (camp == BattleHeroCamp::Enemy ? field.enemies : field.heroes).push_back(unit);
        return unit;
    }

    static FakeHeroAnim* AnimOf(HeroBase* unit) { return unit->GetComponentInChildren<FakeHeroAnim>(true); }
    static SpyStatusBar* BarOf(HeroBase* unit) { return unit->GetComponentInChildren<SpyStatusBar>(true); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Tick(STEP);
    }

    TestField field;
};

}  // namespace unittest
