/*
 * Checks the damage numbers from bare arithmetic up to hits between units, and then the shapes
 * that decide whether a point is reached. The table tests pass plain numbers, including the
 * critical roll, to CombatFormula. The unit tests build an attacker and a defender in a scene,
 * take an AttackInfo from the attacker, set its defender and hand it to GetFinalDamageResult.
 * There the critical roll comes from a seeded random stream, so tests that compare runs seed it
 * first.
 */
#include "battle/combat/CombatFormula.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "battle/combat/CombatRangeJudge.h"
#include "battle/combat/GameTools.h"
#include "tests/battle/unit/UnitTestScene.h"

namespace {

TEST(CombatFormulaTest, RoundToIntGoesToTheEvenNeighbourOnExactHalves) {
    struct Row {
        float value;
        int expected;
    };
    // Converting NaN or a float beyond the int range with a plain cast is undefined in C++. The
    // table therefore fixes the results: NaN gives 0, and 1e20 and -1e20 stop at the int limits.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Row rows[] = {{2.5f, 2},   {3.5f, 4},     {-2.5f, -2}, {0.5f, 0},      {1.5f, 2},  {-0.5f, 0},
                        {-1.5f, -2}, {2.25f, 2},    {2.75f, 3},  {2.4999998f, 2}, {-2.6f, -3}, {7.f, 7},
                        {nan, 0},    {1e20f, INT_MAX}, {-1e20f, INT_MIN}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(CombatFormula::RoundToInt(row.value), row.expected);
    }
    // The second argument is a percentage: 10 x 25 / 100 = 2.5 and 30 x 25 / 100 = 7.5. The pair
    // shows a half going down and a half going up.
    EXPECT_EQ(CombatFormula::CalculateRatioAddition(10.f, 25.f), 2);  // 2.5 -> 2
    EXPECT_EQ(CombatFormula::CalculateRatioAddition(30.f, 25.f), 8);  // 7.5 -> 8
    EXPECT_FLOAT_EQ(CombatFormula::CalculateCriticalDamage(21.f), 42.f);
}

TEST(CombatFormulaTest, RawDamageTable) {
    struct Row {
        const char* name;
        float atk, crit, damageMultiplier, def, defMultiplier, roll;
        float expected;
        bool critical;
    };
    // The rows follow atk x atk / (atk + def), times the damage multiplier, divided by the defence
    // multiplier, then rounded, then doubled on a critical. For 5 against 5 that is 25 / 10 = 2.5,
    // rounded to 2 and doubled to 4; doubling before rounding would give 5. Rounding before the
    // multipliers would turn the 3.75 row into 3 instead of 4.
    const Row rows[] = {
        {"equal attack and defence", 100, 0, 1, 100, 1, 50, 50, false},
        {"no defence", 100, 0, 1, 0, 1, 50, 100, false},
        {"2.25 rounds to 2", 3, 0, 1, 1, 1, 50, 2, false},
        {"2.5 rounds to the even 2", 5, 0, 1, 5, 1, 50, 2, false},
        {"critical doubles the rounded value", 5, 100, 1, 5, 1, 50, 4, true},
        {"defence multiplier divides before rounding", 100, 0, 1, 0, 2, 50, 50, false},
        {"damage multiplier multiplies first", 5, 0, 3, 5, 2, 50, 4, false},  // 2.5 x 3 / 2 = 3.75
        {"negative quotient floored at 0", -10, 0, 1, 5, 1, 50, 0, false},  // 100 / -5
        {"0 attack against 0 defence", 0, 0, 1, 0, 1, 50, 0, false},
        {"0 attack against 0 defence, critical", 0, 100, 1, 0, 1, 50, 0, true},
        {"zero defence multiplier", 100, 0, 1, 0, 0, 50, 0, false},
        {"attack cancelling the defence", 10, 0, 1, -10, 1, 50, 0, false},
        {"roll equal to the chance is no critical", 100, 30, 1, 100, 1, 30, 50, false},
        {"roll just below the chance is critical", 100, 30, 1, 100, 1, 29.99f, 100, true},
        {"chance 0 never crits even at roll 0", 100, 0, 1, 100, 1, 0, 50, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Because the roll is an argument, the threshold can be hit exactly. A critical needs a
        // roll strictly below the chance: 29.99 against 30 is one, 30 against 30 is not, and a
        // chance of 0 has no roll from 0 up that could pass.
        const DamageResult result = CombatFormula::CalculateDamageValue(row.atk, row.crit, row.damageMultiplier,
                                                                        row.def, row.defMultiplier, row.roll);
        EXPECT_FLOAT_EQ(result.damageValue, row.expected);
        // Four rows would divide by zero: the two with 0 against 0, the zero defence multiplier,
        // and 10 against -10. They must end at 0, since an infinity or NaN would spread into
        // whatever is computed from the damage.
        EXPECT_TRUE(std::isfinite(result.damageValue));
        EXPECT_EQ(result.isCritical, row.critical);
    }
}

class CombatFormulaUnitTest : public unittest::UnitScene {};

TEST_F(CombatFormulaUnitTest, FinalDamageUsesBothSheetsAndMarksSkillHitsCriticalWithoutDoubling) {
    unittest::UnitStats attackerStats;
    attackerStats.atk = 100.f;
    HeroBase* attacker = MakeUnit("A", {0, 0, 0}, attackerStats, BattleHeroCamp::Self);
    unittest::UnitStats defenderStats;
    defenderStats.def = 100.f;
    // Both units are in the Self camp and the hit still does damage, so the formula does not
    // filter friendly targets; that choice has to be made before it is called.
    HeroBase* defender = MakeUnit("B", {5, 0, 0}, defenderStats, BattleHeroCamp::Self);

    AttackInfo common = attacker->GetCommonAttackInfo();
    // The attacker's info does not name the target here; the defender is filled in before the
    // damage is asked for.
    common.defender = defender;
    DamageResult result = CombatFormula::GetFinalDamageResult(common);
    EXPECT_FLOAT_EQ(result.damageValue, 50.f);
    EXPECT_FALSE(result.isCritical);

    Skill skill;
    skill.Damage = 200.f;  // 200 % of 100
    AttackInfo skillHit = attacker->GetSkillAttackInfo(skill, false);
    EXPECT_FLOAT_EQ(skillHit.atk, 200.f);
    skillHit.defender = defender;
    result = CombatFormula::GetFinalDamageResult(skillHit);
    EXPECT_TRUE(result.isCritical);                  // marked by the buff hook
    EXPECT_FLOAT_EQ(result.damageValue, 133.f);      // 40000 / 300 = 133.33, not doubled

    // Set after common was built, so 75 can only come out if the multipliers are read from the
    // units when the damage is computed, not when the info is made.
    defender->battleHero->DefMultiplier = 2.f;
    attacker->battleHero->DamageMultiplier = 3.f;
    result = CombatFormula::GetFinalDamageResult(common);
    EXPECT_FLOAT_EQ(result.damageValue, 75.f);  // 50 x 3 / 2, the live multipliers
}

TEST_F(CombatFormulaUnitTest, CriticalRollsComeFromTheBattleStreamAndReplayWithTheSeed) {
    unittest::UnitStats stats;
    stats.crit = 50.f;
    HeroBase* attacker = MakeUnit("A", {0, 0, 0}, stats, BattleHeroCamp::Self);
    HeroBase* defender = MakeUnit("B", {5, 0, 0}, {}, BattleHeroCamp::Enemy);
    AttackInfo info = attacker->GetCommonAttackInfo();
    info.defender = defender;
    // Runs 40 hits on the same info and records which were critical. The hits draw from the battle
    // stream, so two calls in a row differ unless the seed is set again in between.
    auto roll = [&] {
        std::vector<bool> crits;
        for (int i = 0; i < 40; ++i) crits.push_back(CombatFormula::GetFinalDamageResult(info).isCritical);
        return crits;
    };
    engine::Random::SeedAll(99);
    const std::vector<bool> first = roll();
    engine::Random::SeedAll(99);
    EXPECT_EQ(roll(), first);
    const auto crits = std::count(first.begin(), first.end(), true);
    // Equal lists alone would also pass if no hit, or every hit, were critical. At a chance of 50
    // about 20 of 40 are expected; the wide bounds catch a stuck roll without depending on the
    // generator's exact numbers.
    EXPECT_GT(crits, 5);
    EXPECT_LT(crits, 35);
    // Presentation draws between hits change nothing.
    engine::Random::SeedAll(99);
    std::vector<bool> interleaved;
    for (int i = 0; i < 40; ++i) {
        // With one shared stream, this extra draw would push every hit on to a later number than
        // in the first run, and the list would no longer match.
        engine::Random::Presentation().Value();
        interleaved.push_back(CombatFormula::GetFinalDamageResult(info).isCritical);
    }
    EXPECT_EQ(interleaved, first);
}

TEST_F(CombatFormulaUnitTest, AGoneAttackerHitsWithItsRecordedValuesAndAGoneDefenderTakesNothing) {
    unittest::UnitStats stats;
    stats.crit = 100.f;  // recorded: every roll below 100 crits
    HeroBase* attacker = MakeUnit("A", {0, 0, 0}, stats, BattleHeroCamp::Self);
    HeroBase* defender = MakeUnit("B", {5, 0, 0}, {}, BattleHeroCamp::Enemy);
    AttackInfo info = attacker->GetCommonAttackInfo();
    info.defender = defender;
    engine::SceneObject::Destroy(attacker->GetSceneObject());
    // The info's reference must already read as empty here, otherwise the hit below would test a
    // living attacker. The 200 is a rounded 100 doubled by the critical.
    ASSERT_FALSE(info.attacker);
    const DamageResult result = CombatFormula::GetFinalDamageResult(info);
    EXPECT_TRUE(result.isCritical);
    EXPECT_FLOAT_EQ(result.damageValue, 200.f);

    engine::SceneObject::Destroy(defender->GetSceneObject());
    engine::LogCapture log;
    // The recorded chance is still 100, yet no critical is reported: without a defender the result
    // is an empty hit, not a critical one worth 0.
    const DamageResult none = CombatFormula::GetFinalDamageResult(info);
    EXPECT_FLOAT_EQ(none.damageValue, 0.f);
    EXPECT_FALSE(none.isCritical);
}

TEST(CombatRangeJudgeTest, RectangleEdges) {
    struct Row {
        const char* name;
        glm::vec3 point;
        bool hit;
    };
    const glm::vec3 origin(1.f, 0.f, 1.f);
    const glm::vec3 forward(0.f, 0.f, 1.f);
    // With length 5 and half width 2, a point is hit when its distance along forward is above 0
    // and at most 5, and its distance to the side is below 2. From the origin (1, 0, 1), the point
    // (1, 0, 6) is 5 ahead and hit, while (3, 0, 3) is exactly 2 to the side and missed.
    const Row rows[] = {
        {"straight ahead at the far edge", {1, 0, 6}, true},
        {"just beyond the far edge", {1, 0, 6.01f}, false},
        {"on the attack point", {1, 0, 1}, false},
        {"behind", {1, 0, 0}, false},
        {"exactly the half width to the side", {3, 0, 3}, false},
        {"just inside the half width", {2.99f, 0, 3}, true},
        {"other side, inside", {-0.5f, 0, 3}, true},
        {"height does not matter", {1, 9, 3}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CombatRangeJudge::RectAttackJudge(origin, row.point, forward, 5.f, 2.f), row.hit);
    }
    // Along +x the side axis is z.
    EXPECT_TRUE(CombatRangeJudge::RectAttackJudge({0, 0, 0}, {4, 0, 1.5f}, {1, 0, 0}, 5.f, 2.f));
    EXPECT_FALSE(CombatRangeJudge::RectAttackJudge({0, 0, 0}, {4, 0, 2.5f}, {1, 0, 0}, 5.f, 2.f));
}

TEST(GameToolsTest, TiltedFootprintAndDirection) {
    // The area is an ellipse with the radius as its half axis in x and radius x 0.57735 in y, so a
    // radius of 2 reaches 1.1547 up. The edge itself is outside, and with a radius of 0 not even
    // the centre is in range.
    EXPECT_TRUE(GameTools::InRange({0, 0}, 2.f, {1.9f, 0.f}));
    EXPECT_FALSE(GameTools::InRange({0, 0}, 2.f, {2.f, 0.f}));        // strictly inside
    EXPECT_TRUE(GameTools::InRange({0, 0}, 2.f, {0.f, 1.1f}));        // b = 1.1547
    EXPECT_FALSE(GameTools::InRange({0, 0}, 2.f, {0.f, 1.2f}));
    EXPECT_FALSE(GameTools::InRange({0, 0}, 0.f, {0.f, 0.f}));
    const glm::vec2 d = GameTools::ToppleDir({1.f, 0.f});
    EXPECT_NEAR(d.x, 1.f, 1e-6f);
    EXPECT_NEAR(d.y, 0.f, 1e-6f);
    // The direction is normalised and its y then scaled by 0.57735, so (0, 2) gives (0, 0.57735)
    // and the result is not a unit vector in general. A zero vector has no direction and must come
    // back as zero instead of NaN.
    const glm::vec2 up = GameTools::ToppleDir({0.f, 2.f});
    EXPECT_NEAR(up.y, 1.7320508f / 3.f, 1e-6f);
    EXPECT_EQ(GameTools::ToppleDir({0.f, 0.f}), glm::vec2(0.f));
}

}  // namespace
