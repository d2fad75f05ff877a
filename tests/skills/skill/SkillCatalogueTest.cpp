// The catalogue's edge cases, each a table: random picks, heals at full HP, the level-free buffs of
// whole sides and the circle and rectangle skills' boundaries.
#include <functional>

#include <gtest/gtest.h>

#include "skills/buffs/Buffs.h"
#include "skills/effects/EffectScene.h"
#include "skills/skill/BurningFlame.h"
#include "skills/skill/ElementalShield.h"
#include "skills/skill/FallingMeteor.h"
#include "skills/skill/FrostShield.h"
#include "skills/skill/GiftForEveryOne.h"
#include "skills/skill/Heal.h"
#include "skills/skill/HealthRegen.h"
#include "skills/skill/KingKongNotBad.h"
#include "skills/skill/LaserCutting.h"
#include "skills/skill/Havoc.h"
#include "skills/skill/HolyLightHealing.h"
#include "skills/skill/QueenRevenge.h"
#include "skills/skill/SpaceCage.h"
#include "skills/skill/SpaceExile.h"
#include "skills/skill/Terrorize.h"

namespace {

using effecttest::EffectScene;

// Adds a buff counter and a builder for rows of opponents to the effect scene. The table tests
// below build new units for each case and end it with Clear(), so buffs and damage from one case
// cannot be counted in the next.
class SkillCatalogueTest : public EffectScene {
protected:
    // Counts by dynamic_cast, so a buff of a class derived from BuffT counts as well. Each
    // comparison adds 0 or 1, and a unit without buffs gives 0.
    template <class BuffT>
    static int CountOf(HeroBase* unit) {
        int n = 0;
        for (const auto& buff : unit->buffs) n += dynamic_cast<BuffT*>(buff.get()) != nullptr;
        return n;
    }
    // Stands the units on the line z = 6, two units apart starting at x = -6: two of them get x =
    // -6 and -4, seven reach from -6 to 6. The default HP is large enough that hits of 100 never
    // kill.
    std::vector<HeroBase*> Enemies(int count, float hp = 100000.f) {
        std::vector<HeroBase*> units;
        for (int i = 0; i < count; ++i) {
            units.push_back(MakeUnit("enemy" + std::to_string(i), {static_cast<float>(i) * 2.f - 6.f, 0.f, 6.f}, Stats(hp, 1.f),
                                     BattleHeroCamp::Enemy));
        }
        return units;
    }
};

// The number struck is the smaller of three and the number of opponents: 2 of 2, 3 of 3, 3 of 7.
// The caster stands at least 16 units from every target, twice the row's 8, so its own distance
// does not limit the picks.
TEST_F(SkillCatalogueTest, FallingMeteorHitsEveryOpponentUpToThreeDistinctOnes) {
    struct Case {
        int opponents;
        int struck;
    };
    for (const Case& c : {Case{2, 2}, Case{3, 3}, Case{7, 3}}) {
        SCOPED_TRACE(c.opponents);
        // The skill gets the row by address and its damage falls later, so the row stays in scope
        // until the case is over.
        Skill row = Row(8.f, 100.f);
        HeroBase* archon = MakeCaster("archon", {0.f, 0.f, -10.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
        std::vector<HeroBase*> enemies = Enemies(c.opponents);
        std::vector<float> before;
        for (HeroBase* unit : enemies) before.push_back(unit->HP());
        HeroSkill::Archon::FallingMeteor(archon, &row).Do(nullptr);
        // The damage is bracketed in time: nothing may have fallen after 0.3 s, and everything
        // must have fallen after 0.3 + 0.2 = 0.5 s.
        Seconds(0.3f);
        for (std::size_t i = 0; i < enemies.size(); ++i) EXPECT_FLOAT_EQ(enemies[i]->HP(), before[i]) << "not before 0.4 s";
        Seconds(0.2f);
        int struck = 0;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const float lost = before[i] - enemies[i]->HP();
            // This is what proves the picks distinct. A unit picked twice would lose 200 and fail
            // here, even if the count of struck units looked plausible. The exact comparison holds
            // because 100000 and 99900 are whole numbers that a float stores exactly.
            EXPECT_TRUE(lost == 0.f || lost == 100.f) << "one hit at most";
            struck += lost > 0.f;
        }
        EXPECT_EQ(struck, c.struck);
        Clear();
    }
}

// Both skills look for the ally with the lowest share of its HP, but they part ways when nobody is
// hurt: holy light then heals no one, while the shield still goes to the first of the list.
TEST_F(SkillCatalogueTest, HealsOfTheLowestRatio) {
    struct Case {
        const char* name;
        bool shield;  // ElementalShield, else HolyLightHealing
        float hpFirst, hpSecond;  // fractions of max HP
        // Kept as integers because they serve twice: as the expected number of shields, and as a
        // factor on the 50 HP of a heal (0 x 50 = 0, 1 x 50 = 50).
        int healedFirst, healedSecond;
    };
    const Case cases[] = {
        {"holy light, everyone at full HP", false, 1.f, 1.f, 0, 0},
        {"holy light, the lower of two", false, 0.9f, 0.5f, 0, 1},
        {"holy light, a tie keeps the earlier", false, 0.5f, 0.5f, 1, 0},
        {"shield, everyone at full HP: the first", true, 1.f, 1.f, 1, 0},
        {"shield, the lower of two", true, 0.9f, 0.5f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skill row = Row(0.f);
        // One row carries the values for both skills, so the table needs just a flag to choose
        // between them.
        row.BuffRecovery = 50.f;
        row.BuffHp = 150;
        row.BuffDuration = 5.f;
        // The caster comes first in its own list, at full HP.
        HeroBase* caster = MakeCaster("caster", {4.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
        HeroBase* first = MakeUnit("first", {0.f, 0.f, 0.f}, Stats(), BattleHeroCamp::Self);
        HeroBase* second = MakeUnit("second", {2.f, 0.f, 0.f}, Stats(), BattleHeroCamp::Self);
        // HP is written directly rather than through damage, so no other effect comes into play.
        // With 0.9 and 0.5 the second ally is the lower one; with 0.5 and 0.5 the order of the
        // list decides.
        first->battleHero->Hp = first->MaxHP() * c.hpFirst;
        second->battleHero->Hp = second->MaxHP() * c.hpSecond;
        if (c.shield) {
            HeroSkill::ElementMessenger::ElementalShield(caster, &row).Do(nullptr);
            // The caster's shields are added to those of the first ally, so an expected 0 means
            // that neither of them got one, and an expected 1 that exactly one of them did.
            const int onCaster = CountOf<Buff::Derived::ShieldBuff>(caster);
            // With every ally at full HP the first of the list, the caster, is shielded.
            EXPECT_EQ(onCaster + CountOf<Buff::Derived::ShieldBuff>(first), c.healedFirst);
            EXPECT_EQ(CountOf<Buff::Derived::ShieldBuff>(second), c.healedSecond);
        } else {
            // One use of a recovery of RoundToInt(100 x 50 / 100) = 50, spent at once.
            const float firstBefore = first->HP(), secondBefore = second->HP(), casterBefore = caster->HP();
            HeroSkill::Archon::HolyLightHealing(caster, &row).Do(nullptr);
            Frames(2);
            EXPECT_FLOAT_EQ(first->HP() - firstBefore, c.healedFirst * 50.f);
            EXPECT_FLOAT_EQ(second->HP() - secondBefore, c.healedSecond * 50.f);
            // The caster is an ally at full HP and must stay unchanged in each holy light case,
            // also when it comes before the wounded ones in the list.
            EXPECT_FLOAT_EQ(caster->HP(), casterBefore);
        }
        Clear();
    }
}

// The row's Units is an upper limit. Asking for 5 with 2 opponents affects both, and asking for 3
// with 7 opponents affects three different ones.
TEST_F(SkillCatalogueTest, TerrorizePicksUnitsDistinctOpponentsOrAll) {
    struct Case {
        int units, opponents, affected;
    };
    for (const Case& c : {Case{5, 2, 2}, Case{3, 7, 3}}) {
        SCOPED_TRACE(std::to_string(c.units) + " of " + std::to_string(c.opponents));
        Skill row = Row(0.f);
        row.Units = c.units;
        // The slow is an ordinary HasteBuff with a negative value, which is why the loop below
        // counts that class.
        row.BuffHaste = -15.f;
        HeroBase* caster = MakeCaster("blackbeard", {0.f, 0.f, -10.f}, Stats(), BattleHeroCamp::Self, {row});
        std::vector<HeroBase*> enemies = Enemies(c.opponents);
        HeroSkill::BlackBeard::Terrorize(caster, &row).Do(nullptr);
        int affected = 0;
        for (HeroBase* unit : enemies) {
            const int n = CountOf<Buff::Derived::HasteBuff>(unit);
            // The total alone could not tell three units with one buff each from one unit with
            // three, so each unit is also held to one at most.
            EXPECT_LE(n, 1);
            affected += n;
        }
        EXPECT_EQ(affected, c.affected);
        Clear();
    }
}

// The caster is put in the Enemy camp on purpose. The buff still lands on the Self unit and not on
// the caster, so the side is fixed and does not follow whoever casts.
TEST_F(SkillCatalogueTest, QueenRevengeBuffsThePlayersSideWhoeverCasts) {
    Skill row = Row(0.f);
    row.BuffHaste = 20.f;
    HeroBase* own = MakeUnit("own", {0.f, 0.f, 0.f}, Stats(), BattleHeroCamp::Self);
    HeroBase* caster = MakeCaster("blackbeard", {0.f, 0.f, 10.f}, Stats(), BattleHeroCamp::Enemy, {row});
    HeroSkill::BlackBeard::QueenRevenge(caster, &row).Do(nullptr);
    EXPECT_EQ(CountOf<Buff::Derived::HasteBuff>(own), 1);
    EXPECT_EQ(CountOf<Buff::Derived::HasteBuff>(caster), 0);
}

// Two aimed skills share one cast point and one row. The edge of the circle counts as inside: 6 is
// hit with a Range of 6, while 6.05 is missed.
TEST_F(SkillCatalogueTest, CircleAndCageBoundaries) {
    struct Case {
        const char* name;
        // Measured from the aimed point at the origin, along x. The caster stands 20 units away on
        // z, so every target is outside Range as seen from the caster, and a hit shows that the
        // point is the centre.
        float distance;
        // Separates the two skills: a target 1 unit from the point is burned whether or not the
        // caster has a current enemy, but it is caged only if there is one.
        bool hasEnemy;
        bool burned, caged;
    };
    const Case cases[] = {
        {"exactly Range from the point", 6.f, true, true, true},
        {"just beyond Range", 6.05f, true, false, false},
        {"a cage cast without a current enemy", 1.f, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skill row = Row(6.f, 100.f);
        row.Duration = 0.5f;
        HeroBase* caster = MakeCaster("caster", {0.f, 0.f, -20.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
        auto* target = MakeUnit<effecttest::SpyUnit>("target", {c.distance, 0.f, 0.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
        // Both branches must have the same type, so the case without an enemy is spelled as an
        // empty Ref.
        caster->enemy = c.hasEnemy ? engine::Ref<HeroBase>(target) : engine::Ref<HeroBase>();
        ReleaseSkillParameter aim;
        aim.operationPoint = glm::vec3(0.f);
        const float before = target->HP();
        HeroSkill::FireMagic::BurningFlame(caster, &row).Do(&aim);
        // Checked with no frame in between, so the flame's damage has to fall inside Do itself.
        // The cage is cast afterwards and gets two frames before it is checked.
        EXPECT_FLOAT_EQ(target->HP(), c.burned ? before - 100.f : before);
        HeroSkill::SpaceCage(caster, &row).Do(&aim);
        Frames(2);
        EXPECT_EQ(target->held, c.caged ? 1 : 0);
        Clear();
    }
}

// The two opponents have equal HP and stand equally far away, 4 units in front and 4 behind; their
// second Stats value, 10 against 50, marks the strong one. The sleep picks it although it is
// behind the caster, while the stun depends on the facing.
TEST_F(SkillCatalogueTest, SpaceExileSleepsTheStrongestAndHavocStunsWhomItHits) {
    Skill row = Row(8.f, 100.f, 3.f);
    row.BuffDuration = 3.f;
    HeroBase* caster = MakeCaster("caster", {0.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
    // The facing decides the second half of the test: looking along +z puts the weak unit in front
    // and the strong one at the back.
    caster->GetTransform().LookAt(glm::vec3(0.f, 0.f, 10.f));
    HeroBase* weak = MakeUnit("weak", {0.f, 0.f, 4.f}, Stats(100000.f, 10.f), BattleHeroCamp::Enemy);
    HeroBase* strong = MakeUnit("strong", {0.f, 0.f, -4.f}, Stats(100000.f, 50.f), BattleHeroCamp::Enemy);
    HeroSkill::SpaceExile(caster, &row).Do(nullptr);
    EXPECT_EQ(CountOf<Buff::Derived::SleepDeBuff>(strong), 1);
    EXPECT_EQ(CountOf<Buff::Derived::SleepDeBuff>(weak), 0);
    // Read after the first skill, so the differences below belong to Havoc alone.
    const float weakBefore = weak->HP();
    const float strongBefore = strong->HP();
    HeroSkill::WuKong::Havoc(caster, &row).Do(nullptr);
    EXPECT_FLOAT_EQ(weak->HP(), weakBefore - 100.f);
    EXPECT_EQ(CountOf<Buff::DeBuff::StunDeBuff>(weak), 1);
    EXPECT_FLOAT_EQ(strong->HP(), strongBefore) << "behind the caster";
}

// The number of shields is the smaller of two and the size of the side, caster included: alone 1,
// with one ally 2, and with four allies 2 of 5.
TEST_F(SkillCatalogueTest, FrostShieldShieldsTwoOfItsSideOrAllLeavingTheListsOrder) {
    struct Case {
        int allies;  // besides the caster
        int shielded;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{4, 2}}) {
        SCOPED_TRACE(c.allies);
        Skill row = Row(0.f);
        row.BuffDef = 0.5f;
        row.Duration = 6.f;
        HeroBase* caster = MakeCaster("winterlord", {0.f, 0.f, 0.f}, Stats(1000.f, 40.f), BattleHeroCamp::Self, {row});
        // The caster can be picked too, so it is counted with its allies. In the case without
        // allies its shield is the single one expected.
        std::vector<HeroBase*> side{caster};
        for (int i = 0; i < c.allies; ++i) side.push_back(MakeUnit("ally", {2.f * static_cast<float>(i + 1), 0.f, 0.f}, Stats(), BattleHeroCamp::Self));
        // A copy, not a reference: if the skill picked its targets by reordering the live list, a
        // reference would change along with it and the comparison would always pass.
        const HeroList order = field.heroes;
        HeroSkill::Poseidon::FrostShield(caster, &row).Do(nullptr);
        EXPECT_EQ(field.heroes, order) << "the live list keeps its order";
        Seconds(0.5f);
        int shielded = 0;
        for (HeroBase* unit : side) shielded += CountOf<Buff::Derived::ShieldBuff>(unit);
        EXPECT_EQ(shielded, c.shielded);
        Clear();
    }
}

// Two casters' skills run one after the other on the same unit and row. The enemy is created after
// the first cast and stands at +x, 10 units away, within the row's 20.
TEST_F(SkillCatalogueTest, KingKongNotBadReducesDamageForGoodAndTheLaserFacesTheAim) {
    Skill row = Row(20.f, 100.f, 1.5f);
    row.DamageReduce = 20;
    HeroBase* caster = MakeCaster("caster", {0.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
    HeroSkill::WuKong::KingKongNotBad(caster, &row, nullptr).Do(nullptr);
    EXPECT_EQ(CountOf<Buff::Basic::DamageReduceBuff>(caster), 1);
    HeroBase* aside = MakeUnit("aside", {10.f, 0.f, 0.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
    const float before = aside->HP();
    ReleaseSkillParameter aim;
    // Points straight at the unit on the side. The caster is never turned by the test, so the beam
    // must follow this direction to reach it.
    aim.operationDirection = {1.f, 0.f, 0.f};
    HeroSkill::Machinist::LaserCutting(caster, &row).Do(&aim);
    Seconds(0.2f);
    // An exact loss of 100 means a single hit within the first 0.2 s.
    EXPECT_FLOAT_EQ(aside->HP(), before - 100.f);
}

}  // namespace

namespace {

// A separate fixture without the helpers of the one above, so the test below brings its own buff
// counter.
class SideBuffSkillsTest : public effecttest::EffectScene {};

// Caster and ally are in the Enemy camp and the bystander is in Self. Here the buff follows the
// caster's side, unlike QueenRevenge, which buffs Self whoever casts.
TEST_F(SideBuffSkillsTest, HealsBuffTheCastersOwnSideOnly) {
    struct Case {
        const char* name;
        // The skills are unrelated types in the table's eyes, so each is wrapped in a callable.
        // The skill object is a temporary that is gone when the call returns; what it gave the
        // units must go on without it.
        std::function<void(HeroBase*, const Skill*)> cast;
        bool lasting;  // the buff outlives 3 s
    };
    const Case cases[] = {
        {"Heal", [](HeroBase* c, const Skill* r) { HeroSkill::TreeMan::Heal(c, r, nullptr).Do(nullptr); }, true},
        {"HealthRegen", [](HeroBase* c, const Skill* r) { HeroSkill::TreeMan::HealthRegen(c, r, nullptr).Do(nullptr); }, false},
        {"GiftForEveryOne", [](HeroBase* c, const Skill* r) { HeroSkill::SantaGiant::GiftForEveryOne(c, r, nullptr).Do(nullptr); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skill row = Row(0.f);
        row.BuffHp = 20;
        // The check after 3 s lies well past these 2 s. HealthRegen and GiftForEveryOne have lost
        // their buff by then, while Heal's is still there despite the same row.
        row.BuffDuration = 2.f;
        HeroBase* caster = MakeCaster("caster", {0.f, 0.f, 0.f}, Stats(), BattleHeroCamp::Enemy, {row});
        HeroBase* ally = MakeUnit("ally", {2.f, 0.f, 0.f}, Stats(), BattleHeroCamp::Enemy);
        HeroBase* other = MakeUnit("other", {0.f, 0.f, 8.f}, Stats(), BattleHeroCamp::Self);
        c.cast(caster, &row);
        const auto hpBuffs = [](HeroBase* unit) {
            int n = 0;
            for (const auto& buff : unit->buffs) n += dynamic_cast<Buff::Derived::HpBuff*>(buff.get()) != nullptr;
            return n;
        };
        EXPECT_EQ(hpBuffs(caster), 1);
        EXPECT_EQ(hpBuffs(ally), 1);
        EXPECT_EQ(hpBuffs(other), 0);
        Seconds(3.f);
        EXPECT_EQ(hpBuffs(ally), c.lasting ? 1 : 0);
        Clear();
    }
}

}  // namespace
