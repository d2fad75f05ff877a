// Targeting distances, delivering hits, damage intake with its energy, healing and control effects.

#include "tests/battle/BattleSeamFakes.h"
#include "battle/unit/HeroBase.h"

#include <gtest/gtest.h>

#include "battle/combat/CombatFormula.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectCacheAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/resources/SettingsAssets.h"
#include "foundation/ostrel/ObjectPool.h"
#include "battle/services/BattleHudHooks.h"
#include "tests/battle/unit/UnitTestScene.h"

namespace {

using unittest::UnitStats;

// Units made with default stats start at 700 HP of a maximum of 1000, with attack 100, defence 0
// and a scale of 1.8. A default hit therefore takes 100 HP, and the numbers below build on that.
class HeroBaseCombatTest : public unittest::UnitScene {};

TEST_F(HeroBaseCombatTest, DistanceIsMeasuredToTheTargetsScaledEdgeOnTheGround) {
    UnitStats stats;
    stats.atkRange = 9.f;
    HeroBase* a = MakeUnit("A", {0, 0, 0}, stats, BattleHeroCamp::Self);
    HeroBase* b = MakeUnit("B", {10, 0, 0}, {}, BattleHeroCamp::Enemy);
    // The edge radius is 1 x 1.8 = 1.8, so the distance is 10 - 1.8 = 8.2 and its square 67.24.
    // Range 9 squares to 81 and reaches; range 8 squares to 64 and does not.
    b->agent->SetRadius(1.f);  // x lossy scale 1.8
    EXPECT_NEAR(a->Dis_Pow2(*b), 67.24f, 1e-3f);
    EXPECT_TRUE(a->InAttackRange(a->Dis_Pow2(*b)));
    a->battleHero->AtkRange = 8.f;
    EXPECT_FALSE(a->InAttackRange(a->Dis_Pow2(*b)));
    // Height is ignored once the edge is taken off along the full 3D direction.
    EXPECT_NEAR(a->Dis_Pow2(glm::vec3(3.f, 4.f, 0.f), 5.f), 0.f, 1e-6f);
    // Along one ground axis this is plain subtraction: 6 - 1 = 5, squared 25. In the case above,
    // (3, 4, 0) is 5 long, so taking off an edge of 5 leaves nothing.
    EXPECT_NEAR(a->Dis_Pow2(glm::vec3(0.f, 0.f, 6.f), 1.f), 25.f, 1e-5f);
    // The zero vector has no direction along which to take the edge off; normalising it would
    // divide by zero.
    EXPECT_FLOAT_EQ(a->Dis_Pow2(glm::vec3(0.f), 1.f), 0.f);  // a point on top of us, no NaN
}

// The edge radius is kept for the frame; what the unit itself changes must show in the next distance.
TEST_F(HeroBaseCombatTest, DistanceFollowsScaleAndParentChangesWithinTheFrame) {
    HeroBase* a = MakeUnit("A", {0, 0, 0}, {}, BattleHeroCamp::Self);
    HeroBase* b = MakeUnit("B", {10, 0, 0}, {}, BattleHeroCamp::Enemy);
    b->agent->SetRadius(1.f);
    // This first reading fills the kept radius, so the checks after it would still see 1.8 if a
    // scale change did not refresh it.
    EXPECT_NEAR(a->Dis_Pow2(*b), 8.2f * 8.2f, 1e-3f);  // scale 1.8
    b->GetTransform().SetLocalScale(glm::vec3(3.f));
    EXPECT_NEAR(a->Dis_Pow2(*b), 7.f * 7.f, 1e-3f);
    EXPECT_FLOAT_EQ(b->EdgeRadius(), 3.f);
    // Under a parent scaled by 0.5, keeping its local values: the world scale halves.
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    holder->GetTransform().SetLocalScale(glm::vec3(0.5f));
    // Passing false keeps the local scale of 3, so the world scale is 3 x 0.5 = 1.5, and the
    // change of parent has to refresh the kept radius just as a change of scale does.
    b->GetTransform().SetParent(&holder->GetTransform(), false);
    EXPECT_FLOAT_EQ(b->EdgeRadius(), 1.5f);
    // The agent radius and a parent's own scale show from the next frame on.
    b->agent->SetRadius(2.f);
    holder->GetTransform().SetLocalScale(glm::vec3(1.f));
    // The tick ends the frame for which the radius was kept. Now it is radius 2 x scale 3 x holder
    // 1 = 6, and with B's world x at 10 again the distance is 4.
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_FLOAT_EQ(b->EdgeRadius(), 6.f);
    EXPECT_NEAR(a->Dis_Pow2(*b), 4.f * 4.f, 1e-3f);
}

TEST_F(HeroBaseCombatTest, EnergyOfHitsKillsAndBlows) {
    struct Row {
        const char* name;
        float damage;           // what the formula gives (atk against def 0)
        BattleHeroType attackerType;
        BattleHeroType victimType;
        int attackerEnergy;     // after the hit
        int victimEnergy;
        bool victimDies;
    };
    // A hit earns the attacker 100, and a surviving victim's half step is 50. The kill row adds up
    // as 200 for the kill plus 100 for the hit. A soldier attacker denies the victim its energy
    // but still earns its own 100.
    const Row rows[] = {
        {"a surviving victim gains half its step", 100, BattleHeroType::Hero, BattleHeroType::Hero, 100, 50, false},
        {"a kill gives twice the victim's step, then the hit energy", 5000, BattleHeroType::Hero, BattleHeroType::Hero,
         300, 0, true},
        {"no energy for a victim hit by a soldier", 100, BattleHeroType::Soldier, BattleHeroType::Hero, 100, 0, false},
        {"no kill energy for a soldier victim", 5000, BattleHeroType::Hero, BattleHeroType::Soldier, 100, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UnitStats attackerStats;
        attackerStats.atk = row.damage;
        HeroBase* a = MakeUnit(std::string("A ") + row.name, {0, 0, 0}, attackerStats, BattleHeroCamp::Self,
                               row.attackerType);
        HeroBase* b = MakeUnit(std::string("B ") + row.name, {3, 0, 0}, {}, BattleHeroCamp::Enemy, row.victimType);
        // Attack strikes whatever enemy is set, so it has to be set first; AttackForTarget, used
        // further down, takes the target as an argument.
        a->enemy = b;
        a->battleHero->Atk = row.damage;  // a soldier's sheet was scaled; hit with the row's value
        a->Attack(a->GetCommonAttackInfo());
        EXPECT_EQ(a->battleHero->Energy, row.attackerEnergy);
        EXPECT_EQ(b->battleHero->Energy, row.victimEnergy);
        EXPECT_EQ(b->State() == ERoleState::End, row.victimDies);
    }
}

TEST_F(HeroBaseCombatTest, ZeroDamageLeavesTheTargetAsItWasButTheHitStillGivesEnergy) {
    HeroBase* a = MakeUnit("A", {0, 0, 0}, {}, BattleHeroCamp::Self);
    HeroBase* b = MakeUnit("B", {3, 0, 0}, {}, BattleHeroCamp::Enemy);
    a->battleHero->Atk = 0.f;  // 0 x 0 / (0 + 0): no damage, no NaN
    a->enemy = b;
    a->Attack(a->GetCommonAttackInfo());
    EXPECT_FLOAT_EQ(b->HP(), 700.f);
    EXPECT_EQ(b->battleHero->Energy, 0);
    EXPECT_EQ(AnimOf(b)->Count("Injured"), 0);
    EXPECT_FLOAT_EQ(unittest::UnitScene::BarOf(b)->hpChange, 0.f);
    EXPECT_EQ(a->battleHero->Energy, 100);
    // A hit that carries no energy gives none either.
    a->battleHero->Atk = 100.f;
    Skill skill;
    skill.Damage = 100.f;
    a->AttackForTarget(b, skill);
    EXPECT_EQ(a->battleHero->Energy, 100);
    EXPECT_FLOAT_EQ(b->HP(), 600.f);
    EXPECT_FLOAT_EQ(unittest::UnitScene::BarOf(b)->hpChange, -100.f);
}

TEST_F(HeroBaseCombatTest, WhoCanBeHit) {
    struct Row {
        ERoleState state;
        bool hit;
    };
    const Row rows[] = {{ERoleState::Attacking, true}, {ERoleState::Loser, true}, {ERoleState::Wining, false},
                        {ERoleState::Die, false},      {ERoleState::End, false}};
    HeroBase* a = MakeUnit("A", {0, 0, 0}, {}, BattleHeroCamp::Self);
    for (const Row& row : rows) {
        SCOPED_TRACE(ERoleStateName(row.state));
        // Each row gets a new victim, so HP starts at 700 and no earlier hit counts. The attacker
        // is shared and keeps its energy from row to row, hence the comparison with the value
        // before the hit.
        HeroBase* b = MakeUnit(std::string("B") + ERoleStateName(row.state), {3, 0, 0}, {}, BattleHeroCamp::Enemy);
        b->m_state = row.state;
        const int energyBefore = a->battleHero->Energy;
        a->AttackForTarget(b, a->GetCommonAttackInfo());
        EXPECT_EQ(b->HP() < 700.f, row.hit);
        EXPECT_EQ(a->battleHero->Energy > energyBefore, row.hit);
    }
    a->AttackForTarget(nullptr, a->GetCommonAttackInfo());  // no target: nothing
}

TEST_F(HeroBaseCombatTest, InvincibleUnitsIgnoreHits) {
    HeroBase* a = MakeUnit("A", {0, 0, 0}, {}, BattleHeroCamp::Self);
    HeroBase* b = MakeUnit("B", {3, 0, 0}, {}, BattleHeroCamp::Enemy);
    b->SetInvincible(true);
    a->AttackForTarget(b, a->GetCommonAttackInfo());
    EXPECT_FLOAT_EQ(b->HP(), 700.f);
    EXPECT_EQ(b->battleHero->Energy, 0);
}

TEST_F(HeroBaseCombatTest, HitsOfAGoneAttackerStillLandAndAGoneTargetTakesNothing) {
    UnitStats stats;
    stats.atk = 5000.f;
    HeroBase* a = MakeUnit("A", {0, 0, 0}, stats, BattleHeroCamp::Self, BattleHeroType::Soldier);
    HeroBase* b = MakeUnit("B", {3, 0, 0}, {}, BattleHeroCamp::Enemy);
    HeroBase* c = MakeUnit("C", {4, 0, 0}, {}, BattleHeroCamp::Enemy);
    AttackInfo weak = a->GetCommonAttackInfo();  // made while the shooter lived: a soldier's hit
    // A soldier's stats are scaled, so the recorded attack is replaced to give a known damage of
    // 100. The AttackInfo carries its own values and stays usable after the unit that made it is
    // freed.
    weak.atk = 100.f;
    AttackInfo strong = a->GetCommonAttackInfo();
    engine::SceneObject::Destroy(a->GetSceneObject());
    Frames(1);  // the attacker's memory is gone now

    weak.defender = b;
    // Injured is called on the victim directly, because no attacker is left to call Attack on; the
    // damage comes from what the AttackInfo recorded.
    b->Injured(weak, CombatFormula::GetFinalDamageResult(weak));
    EXPECT_FLOAT_EQ(b->HP(), 600.f);
    EXPECT_EQ(b->battleHero->Energy, 0);  // the recorded kind is a soldier's: no energy for the victim

    strong.defender = c;
    strong.atk = 5000.f;
    c->Injured(strong, CombatFormula::GetFinalDamageResult(strong));
    EXPECT_EQ(c->State(), ERoleState::End);  // the kill lands; nobody gets kill energy

    engine::Ref<HeroBase> bRef(b);
    // No frame runs after this Destroy, so B's memory has not been released yet; the formula still
    // has to treat the defender as gone and return zero damage.
    engine::SceneObject::Destroy(b->GetSceneObject());
    AttackInfo late;
    late.atk = 100.f;
    late.defender = bRef;
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(CombatFormula::GetFinalDamageResult(late).damageValue, 0.f);
}

TEST_F(HeroBaseCombatTest, HealingStopsOneAboveTheCeilingAndAtZero) {
    HeroBase* a = MakeUnit("A", {0, 0, 0}, {}, BattleHeroCamp::Self);
    // 990 + 50 = 1040 is over the maximum of 1000, so HP is set to 1001, one above it. Code that
    // reads HP cannot assume that it is at most MaxHP.
    a->battleHero->Hp = 990.f;
    a->AddHP(50);
    EXPECT_FLOAT_EQ(a->HP(), 1001.f);
    EXPECT_FLOAT_EQ(BarOf(a)->hpChange, 50.f);  // the bar is told the amount; it clamps itself
    // A negative amount is cut off at 0, and the unit keeps its state, so a unit can stand at 0 HP
    // without having died.
    a->AddHP(-5000);
    EXPECT_FLOAT_EQ(a->HP(), 0.f);
    EXPECT_EQ(a->State(), ERoleState::None);  // healing never kills
    a->battleHero->Hp = 800.f;
    // Lowering the maximum pulls HP down with it: 1000 - 500 = 500, so 800 becomes 501. Taking off
    // 2000 more puts the ceiling below zero, and HP stops at 0.
    a->AddMaxHP(-500);
    EXPECT_FLOAT_EQ(a->MaxHP(), 500.f);
    EXPECT_FLOAT_EQ(a->HP(), 501.f);
    a->AddMaxHP(-2000);
    EXPECT_FLOAT_EQ(a->HP(), 0.f);
}

TEST_F(HeroBaseCombatTest, SleepWakesAfterItsTimeUnlessTheBattleWentAway) {
    HeroBase* a = MakeUnit("A", {0, 0, 0}, {}, BattleHeroCamp::Self);
    HeroBase* b = MakeUnit("B", {3, 0, 0}, {}, BattleHeroCamp::Enemy);
    a->Sleep(2.f);
    b->Sleep(2.f);
    EXPECT_EQ(AnimOf(a)->Count("Sleep"), 1);
    // 100 frames are about 1.67 s, still inside the two seconds; 30 more make about 2.17 s, just
    // past them.
    Frames(100);
    EXPECT_EQ(AnimOf(a)->Count("AwakeFromSleep"), 0);
    Frames(30);
    EXPECT_EQ(AnimOf(a)->Count("AwakeFromSleep"), 1);

    a->Sleep(2.f);
    engine::SceneObject::Destroy(b->GetSceneObject());  // a unit gone before its wake-up is skipped
    Frames(60);
    // One second into the second sleep the owner of its timer goes. The next 120 frames pass the
    // wake-up time and the count stays at 1, because the pending timer goes with its owner.
    engine::SceneObject::Destroy(field.timerOwner->GetSceneObject());  // the battle scene goes
    Frames(120);
    EXPECT_EQ(AnimOf(a)->Count("AwakeFromSleep"), 1);
}

TEST_F(HeroBaseCombatTest, UnitsWithoutAnAgentStepAtTheirPlainMoveSpeed) {
    HeroBase* a = MakeUnit("A", {0, 0, 0}, {}, BattleHeroCamp::Self);
    HeroBase* b = MakeUnit("B", {10, 0, 0}, {}, BattleHeroCamp::Enemy);
    // Without an agent, Move shifts the transform itself. The walk target and state are then set
    // by hand, so no search or transition hook is needed to get the unit walking.
    engine::SceneObject::Destroy(a->agent.Get());
    a->battleHero->Haste = 100.f;  // haste does not speed this step
    a->moveTarget = &b->GetTransform();
    a->m_state = ERoleState::Moving;
    Frames(1);  // Destroy frees at the end of this frame
    const float before = a->GetTransform().Position().x;
    a->Move();
    // Speed 3 over one frame of 1/60 s is 0.05. The check after the rooted Move expects the same
    // total, which means that the second call added nothing.
    EXPECT_NEAR(a->GetTransform().Position().x - before, 3.f / 60.f, 1e-5f);
    AnimOf(a)->canMove = false;  // rooted by its animation
    a->Move();
    EXPECT_NEAR(a->GetTransform().Position().x - before, 3.f / 60.f, 1e-5f);
}

TEST_F(HeroBaseCombatTest, EveryHitThatLandsIsToldToTheHudExceptOnIdleFighters) {
    std::vector<std::pair<std::string, float>> told;
    engine::Services::Install<IBattleHud>(std::make_unique<battletest::HudFn>([&](HeroBase& unit, const DamageResult& result) {
        told.emplace_back(unit.GetSceneObject()->Name(), result.damageValue);
    }));
    HeroBase* a = MakeUnit("A", {0, 0, 0}, {}, BattleHeroCamp::Self);
    HeroBase* b = MakeUnit("B", {3, 0, 0}, {}, BattleHeroCamp::Enemy);
    HeroBase* idle = MakeUnit("Idle", {3, 0, 3}, {}, BattleHeroCamp::Enemy, BattleHeroType::IdleHero);
    a->AttackForTarget(b, a->GetCommonAttackInfo());
    a->AttackForTarget(idle, a->GetCommonAttackInfo());
    // The service is removed before the assertions: ASSERT_EQ leaves the test on failure, and the
    // callback holds a reference to the local list.
    engine::Services::Uninstall<IBattleHud>();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, "B");
    EXPECT_FLOAT_EQ(told[0].second, 100.f);
    EXPECT_FLOAT_EQ(idle->HP(), 600.f);  // the hit itself lands
}

TEST_F(HeroBaseCombatTest, FacingFollowsTheWalkTargetThenTheEnemyThenTheCentreLine) {
    HeroBase* a = MakeUnit("A", {4, 0, 0}, {}, BattleHeroCamp::Self);
    HeroBase* b = MakeUnit("B", {4, 0, 8}, {}, BattleHeroCamp::Enemy);
    HeroBase* c = MakeUnit("C", {9, 0, 0}, {}, BattleHeroCamp::Enemy);
    a->Towards();
    EXPECT_NEAR(a->GetTransform().Forward().x, -1.f, 1e-5f);  // toward x = 0
    a->enemy = b;
    a->Towards();
    EXPECT_NEAR(a->GetTransform().Forward().z, 1.f, 1e-5f);
    // B is still the enemy here, so this shows which of the two wins: A turns to +x for C, not to
    // +z for B.
    a->moveTarget = &c->GetTransform();
    a->Towards();
    EXPECT_NEAR(a->GetTransform().Forward().x, 1.f, 1e-5f);
}

// Effects shown in the scene now (active ones; templates are kept inactive).
int ShownEffects(const std::string& name) {
    int count = 0;
    for (engine::SceneObject* root : engine::SceneObject::Roots()) {
        for (BaseEffect* effect : root->GetComponentsInChildren<BaseEffect>()) {
            // Searching backwards from position 0 can match just at the start of the name, so a
            // copy whose name carries a suffix is counted too.
            if (effect->GetSceneObject()->Name().rfind(name, 0) == 0) ++count;
        }
    }
    return count;
}

TEST_F(HeroBaseCombatTest, HeroRowsFlashWhereTheHitLandsAndSoldierHeroesDoNot) {
    // Pools and registered settings are shared by the whole process. They are cleared before and
    // after, so that an effect or asset left by another test cannot change the counts, nor this
    // one's reach the next.
    Ostrel::ObjectPool<BaseEffect>::Clear(true);
    engine::SettingsAssets::Clear();
    engine::SceneObject* flash = engine::SceneObject::Create("Injured_KnifeLight_Effect");
    flash->SetActive(false);
    engine::Ref<BaseEffect> flashTemplate(flash->AddComponent<BaseEffect>());
    engine::SettingsAssets::Register(EffectCacheAsset::AssetPath(), [flashTemplate] {
        auto asset = std::make_unique<EffectCacheAsset>();
        asset->effectConfigs = {{"Injured_KnifeLight_Effect", flashTemplate}};
        return asset;
    });

    HeroBase* hero = MakeUnit("Hero", {0, 0, 0}, {}, BattleHeroCamp::Self);
    UnitStats soldierRow;
    soldierRow.rowType = HeroType::Solider;
    HeroBase* soldierHero = MakeUnit("SoldierHero", {0, 0, 4}, soldierRow, BattleHeroCamp::Self);
    HeroBase* target = MakeUnit("Target", {3, 0, 0}, {}, BattleHeroCamp::Enemy);
    // The soldier hero has to strike first: after the hero's hit a flash would already be showing,
    // and a count of zero could not be checked.
    soldierHero->AttackForTarget(target, soldierHero->GetCommonAttackInfo());
    EXPECT_EQ(ShownEffects("Injured_KnifeLight_Effect"), 0);
    hero->AttackForTarget(target, hero->GetCommonAttackInfo());
    EXPECT_EQ(ShownEffects("Injured_KnifeLight_Effect"), 1);
    EXPECT_FLOAT_EQ(target->HP(), 500.f);  // both hits landed

    engine::SettingsAssets::Clear();
    Ostrel::ObjectPool<BaseEffect>::Clear(true);
}

}  // namespace
