// The buff engine on hits: attack hooks, defence hooks, uses spent, the skill-hit mark, and a side
// whose unit is gone.

#include "skills/buffs/BuffEngine.h"
#include "skills/buffs/BuffEntities.h"

#include <memory>

#include <gtest/gtest.h>

#include "battle/combat/CombatFormula.h"
#include "battle/services/HandleBuffHelper.h"
#include "skills/BuffScene.h"
#include "skills/buffs/Buffs.h"
#include "skills/skill/RectAttackSkill.h"

namespace {

using namespace Buff::Derived;
using bufftest::BuffScene;

// The hit tests run CombatFormula::GetFinalDamageResult or HandleBuffHelper::HandleBuff and read
// the result. Computing a result already spends buff uses and shield points, so one hit must be
// computed once; HP changes only when the result is handed to Injured.
class BuffHitsTest : public BuffScene {
protected:
    // An attacker whose common hit deals exactly `atk` to a defender without defence.
    HeroBase* Attacker(float atk) { return MakeUnit("attacker", {0, 0, 0}, Stats(1000.f, atk), BattleHeroCamp::Self); }
    HeroBase* Defender(const char* name, glm::vec3 at, float hp = 1000.f) {
        return MakeUnit(name, at, Stats(hp, 10.f), BattleHeroCamp::Enemy);
    }
};

TEST_F(BuffHitsTest, BoundCritAgainstAShieldDoublesTheHitAndTheShieldSoaksItsPoints) {
    HeroBase* attacker = Attacker(60.f);
    HeroBase* defender = Defender("defender", {3, 0, 0});
    // The 3 is the number of uses; limitNumber counts it down.
    auto crit = std::make_shared<BoundCritBuff>(0.f, 3);
    auto shield = std::make_shared<ShieldBuff>(100.f, DurationType::LimitTime, 10.f);
    HandleBuffHelper::AddBuff(attacker, crit);
    HandleBuffHelper::AddBuff(defender, shield);

    AttackInfo info = attacker->GetCommonAttackInfo();
    info.defender = defender;
    // The crit has to act before the shield: 60 x 2 = 120, less 100, leaves 20. In the other order
    // the shield would soak the plain 60, let nothing through and keep 40 points.
    const DamageResult result = CombatFormula::GetFinalDamageResult(info);
    EXPECT_TRUE(result.isCritical);
    EXPECT_FLOAT_EQ(result.damageValue, 20.f) << "120 less the 100 points of the shield";
    EXPECT_TRUE(shield->IsReleased()) << "the timed shield breaks at once";
    EXPECT_FLOAT_EQ(shield->parameter, 0.f);
    EXPECT_EQ(crit->limitNumber, 2);
    EXPECT_EQ(defender->GetComponent<Buff::Entity::ShieldBuffEntity>(), nullptr) << "gone with its shield";

    const float before = defender->HP();
    // Injured takes the result as computed. The shield is already broken, so HP drops by just the
    // 20 left over.
    defender->Injured(info, result);
    EXPECT_FLOAT_EQ(defender->HP(), before - 20.f);
}

// A shield breaks when a hit finds more damage than it has points, not when it reaches zero. A
// shield at exactly 0 is therefore still held until the following hit.
TEST_F(BuffHitsTest, ShieldKeepsWhatAHitLeavesAndAnExactlyEmptyShieldPassesTheNextHitWhole) {
    HeroBase* attacker = Attacker(60.f);
    HeroBase* defender = Defender("defender", {3, 0, 0});
    auto shield = std::make_shared<ShieldBuff>(120.f, DurationType::LimitTime, 10.f);
    HandleBuffHelper::AddBuff(defender, shield);
    AttackInfo info = attacker->GetCommonAttackInfo();
    info.defender = defender;

    struct Row {
        float damage, left;
        bool released;
    };
    // 60 of 120, then 60 of 60 (exactly empty, still held), then 60 passes whole and breaks it.
    const Row rows[] = {{0.f, 60.f, false}, {0.f, 0.f, false}, {60.f, 0.f, true}};
    // The rows depend on each other: the loop sends the same AttackInfo three times and the shield
    // carries its remaining points from one row to the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.left);
        const DamageResult result = CombatFormula::GetFinalDamageResult(info);
        EXPECT_FLOAT_EQ(result.damageValue, row.damage);
        EXPECT_FLOAT_EQ(shield->parameter, row.left);
        EXPECT_EQ(shield->IsReleased(), row.released);
    }
}

TEST_F(BuffHitsTest, AnAreaHitOnThreeTargetsSpendsThreeUses) {
    HeroBase* attacker = Attacker(60.f);
    // The targets stand at x -1, 0 and 1, 3 units along z from the attacker, so one cast reaches
    // the three of them.
    for (int i = 0; i < 3; ++i) Defender("target", {static_cast<float>(i) - 1.f, 0.f, 3.f});
    auto crit = std::make_shared<BoundCritBuff>(0.f, 3);
    HandleBuffHelper::AddBuff(attacker, crit);
    Skill row;
    row.SkillNum = 1;
    // Damage 100 leaves the hit at the attack value of 60, which the crit then doubles to 120.
    row.Damage = 100.f;
    row.Range = 5.f;
    row.Radius = 4.f;
    // The three targets have the same stats, so the HP of one serves as the start value for each.
    const float before = field.enemies[0]->HP();
    HeroSkill::RectAttackSkill(attacker, &row).Do(nullptr);
    // Uses are spent per target hit, not per cast: 3 targets take 3 uses to 0. The hit that spends
    // the last use is still doubled before the buff is released.
    EXPECT_EQ(crit->limitNumber, 0);
    EXPECT_TRUE(crit->IsReleased());
    for (const auto& ref : field.enemies) EXPECT_FLOAT_EQ(ref->HP(), before - 120.f) << "every hit doubled";
}

TEST_F(BuffHitsTest, ASideWhoseUnitIsGoneHasNoBuffs) {
    HeroBase* attacker = Attacker(60.f);
    HeroBase* defender = Defender("defender", {3, 0, 0});
    HandleBuffHelper::AddBuff(attacker, std::make_shared<BoundCritBuff>(0.f, 3));
    HandleBuffHelper::AddBuff(defender, std::make_shared<ShieldBuff>(30.f, DurationType::LimitTime, 10.f));
    AttackInfo info = attacker->GetCommonAttackInfo();
    info.defender = defender;

    // Only the copy loses its defender; info keeps both sides for the second half of the test.
    AttackInfo noDefender = info;
    noDefender.defender = nullptr;
    // HandleBuff is called directly on a hand-made result, so the numbers show the buffs alone: 60
    // doubled is 120.
    DamageResult raw;
    raw.damageValue = 60.f;
    const DamageResult alone = HandleBuffHelper::HandleBuff(noDefender, raw);
    EXPECT_FLOAT_EQ(alone.damageValue, 120.f) << "the attacker's buffs still act";

    // info still refers to the attacker after this. HandleBuff has to notice that the unit is gone
    // and skip its crit, though two uses were left. The shield is still full at 30 because the
    // first call had no defender, so 60 - 30 = 30.
    engine::SceneObject::Destroy(attacker->GetSceneObject());
    const DamageResult orphan = HandleBuffHelper::HandleBuff(info, raw);
    EXPECT_FALSE(orphan.isCritical);
    EXPECT_FLOAT_EQ(orphan.damageValue, 30.f) << "no attacker buffs; the defender's shield soaks 30";
}

TEST_F(BuffHitsTest, SkillHitLeavesMarkedCriticalWithItsValue) {
    HeroBase* attacker = Attacker(80.f);
    HeroBase* defender = Defender("defender", {3, 0, 0});
    Skill row;
    row.Damage = 100.f;
    AttackInfo info = attacker->GetSkillAttackInfo(row, false);
    info.defender = defender;
    const DamageResult result = CombatFormula::GetFinalDamageResult(info);
    // No crit buff is involved: the skill hit carries the critical mark by itself, and the mark
    // does not double the value. Attack 80 at Damage 100 stays 80.
    EXPECT_TRUE(result.isCritical);
    EXPECT_FLOAT_EQ(result.damageValue, 80.f);
}

TEST_F(BuffHitsTest, DamageReduceFiftyHalvesTheHitAndReleasedGivesItBack) {
    HeroBase* attacker = Attacker(60.f);
    HeroBase* defender = Defender("defender", {3, 0, 0});
    // The first number is a percentage and the last the life in seconds: 60 less 50% is 30 while
    // the buff holds.
    auto reduce = std::make_shared<Buff::Basic::DamageReduceBuff>(50.f, DurationType::LimitTime, 1.f);
    HandleBuffHelper::AddBuff(defender, reduce);
    AttackInfo info = attacker->GetCommonAttackInfo();
    info.defender = defender;
    EXPECT_FLOAT_EQ(CombatFormula::GetFinalDamageResult(info).damageValue, 30.f);
    // 1.2 s passes the 1 s life with some margin, so the release does not hang on one exact frame.
    Seconds(1.2f);
    EXPECT_TRUE(reduce->IsReleased());
    EXPECT_FLOAT_EQ(CombatFormula::GetFinalDamageResult(info).damageValue, 60.f);
}

}  // namespace
