// The catalogue skills that act at once, by kind, each a table: the permanent or timed buffs a caster puts
// on itself or its side (with their particles), the hits that go through the caster's own Attack, the
// effects handed the opponents, and the circle and rectangle strikes at their boundaries.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "skills/buffs/Buffs.h"
#include "skills/effects/EffectScene.h"
#include "skills/skill/AlchemyBody.h"
#include "skills/skill/BattleHardened.h"
#include "skills/skill/CopperWallIronWall.h"
#include "skills/skill/DeathHarvest.h"
#include "skills/skill/DemonDive.h"
#include "skills/skill/ElementalStorm.h"
#include "skills/skill/EvilSpiritPossession.h"
#include "skills/skill/FrostBlade.h"
#include "skills/skill/GunfireNegotiation.h"
#include "skills/skill/OdeToDeath.h"
#include "skills/skill/PowerOfNineCows.h"
#include "skills/skill/SwordScourge.h"
#include "skills/skill/VolleyMoment.h"
#include "skills/skill/WinABlow.h"

namespace {

using effecttest::EffectScene;

// Helpers for the tables below: a row with every buff value filled in, a particle to hand to a
// skill, and counts of buffs and lost HP.
class CatalogueSkillsTest : public EffectScene {
protected:
    // Counts by dynamic_cast, so a buff of a class derived from BuffT counts as well.
    template <class BuffT>
    static int CountOf(HeroBase* unit) {
        int n = 0;
        for (const auto& buff : unit->buffs) n += dynamic_cast<BuffT*>(buff.get()) != nullptr;
        return n;
    }
    static float Lost(HeroBase* unit) { return unit->MaxHP() - unit->HP(); }
    // One row serves all the skills here, each reading the values it needs. Range 6 sets the
    // boundaries in the volley test, and a damage of 100 with a caster attack of 100 gives the 100
    // HP expected per hit. BuffDuration 2 is what the lasting column is measured against.
    Skill Full() {
        Skill row = Row(6.f, 100.f, 2.f);
        row.BuffAtk = 15.f;
        row.BuffDef = 20.f;
        row.BuffDuration = 2.f;
        row.DamageReduce = 25;
        row.DeBuffReduce = 30;
        return row;
    }
    // The object starts inactive and belongs to no unit; a test that needs it active switches it
    // on itself.
    engine::ParticleSystem* Particles() {
        engine::SceneObject* object = engine::SceneObject::Create("particles");
        object->SetActive(false);
        return object->AddComponent<engine::ParticleSystem>();
    }
};

using BuffCount = std::function<int(HeroBase*)>;
// Wraps the count in a function object so that a table row can carry a buff type as a value:
// Count<Buff::Basic::AtkBuff>() fixes the type when the table is built, and the loop calls it on
// any unit.
template <class BuffT>
BuffCount Count() {
    return [](HeroBase* unit) {
        int n = 0;
        for (const auto& buff : unit->buffs) n += dynamic_cast<BuffT*>(buff.get()) != nullptr;
        return n;
    };
}

// Five skills, each cast with and without its row, make ten runs. Without a row nothing may
// happen: no buff on anybody and no particle playing.
TEST_F(CatalogueSkillsTest, SelfAndSideBuffsWithTheirParticles) {
    struct Case {
        const char* name;
        // Builds the skill as a temporary and casts it, so the skill is gone when the call returns
        // and the buffs have to stand on their own. The two skills that take no particle ignore
        // the last argument.
        std::function<void(HeroBase*, const Skill*, engine::ParticleSystem*)> cast;
        BuffCount count;
        bool wholeSide;     // the ally gets it too
        bool lasting;       // still there after BuffDuration
        // False for the skills that are given no particle; their runs skip the check on IsPlaying.
        bool playsParticle;
    };
    using engine::ParticleSystem;
    const Case cases[] = {
        {"AlchemyBody", [](HeroBase* c, const Skill* r, ParticleSystem* p) { HeroSkill::AlchemyBody(c, r, p).Do(nullptr); },
         Count<Buff::Derived::DeBuffReduce>(), false, true, true},
        {"BattleHardened", [](HeroBase* c, const Skill* r, ParticleSystem* p) { HeroSkill::Archer::BattleHardened(c, r, p).Do(nullptr); },
         Count<Buff::Basic::AtkBuff>(), false, true, true},
        {"EvilSpiritPossession", [](HeroBase* c, const Skill* r, ParticleSystem* p) { HeroSkill::Demon::EvilSpiritPossession(c, r, p).Do(nullptr); },
         Count<Buff::Basic::DamageReduceBuff>(), false, true, true},
        {"CopperWallIronWall", [](HeroBase* c, const Skill* r, ParticleSystem*) { HeroSkill::IronGuard::CopperWallIronWall(c, r).Do(nullptr); },
         Count<Buff::Basic::DamageReduceBuff>(), false, false, false},
        {"PowerOfNineCows", [](HeroBase* c, const Skill* r, ParticleSystem*) { HeroSkill::OxKing::PowerOfNineCows(c, r).Do(nullptr); },
         Count<Buff::Derived::DefRatioBuff>(), true, true, false},
    };
    for (const Case& c : cases) {
        for (bool withRow : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (withRow ? "" : " without its row"));
            Skill row = Full();
            HeroBase* caster = MakeCaster("caster", {0.f, 0.f, 0.f}, Stats(), BattleHeroCamp::Self, {row});
            HeroBase* ally = MakeUnit("ally", {2.f, 0.f, 0.f}, Stats(), BattleHeroCamp::Self);
            HeroBase* enemy = MakeUnit("enemy", {0.f, 0.f, 8.f}, Stats(), BattleHeroCamp::Enemy);
            engine::ParticleSystem* particles = Particles();
            // The caster carries the row in either run. What changes is just the pointer handed to
            // the skill, so a null must not be made up for from the caster's own skills.
            c.cast(caster, withRow ? &row : nullptr, particles);
            // Exactly one, so a skill that put its buff on twice would be caught too.
            EXPECT_EQ(c.count(caster), withRow ? 1 : 0);
            EXPECT_EQ(c.count(ally), withRow && c.wholeSide ? 1 : 0);
            EXPECT_EQ(c.count(enemy), 0) << "never the other side";
            if (c.playsParticle) {
                EXPECT_EQ(particles->IsPlaying(), withRow);
            }
            // Half a second past the end: at 2.5 s a buff timed by BuffDuration 2 is gone, while a
            // permanent one still counts 1.
            Seconds(row.BuffDuration + 0.5f);
            EXPECT_EQ(c.count(caster), withRow && c.lasting ? 1 : 0);
            Clear();
            // The particle is not part of any unit, so it is destroyed separately from them.
            engine::SceneObject::Destroy(particles->GetSceneObject());
        }
    }
}

// Four skills in three setups. The enemy stands 4 away in each, within the Range of 6, so in the
// setup without a current enemy only the missing link can explain that nobody is hit.
TEST_F(CatalogueSkillsTest, HitsThroughTheCastersAttackNeedItsCurrentEnemy) {
    struct Case {
        const char* name;
        std::function<void(HeroBase*, const Skill*)> cast;
    };
    // DemonDive gets a null particle here, which also shows that its hit does not depend on one.
    const Case cases[] = {
        {"DemonDive", [](HeroBase* c, const Skill* r) { HeroSkill::Demon::DemonDive(c, r, nullptr).Do(nullptr); }},
        {"FrostBlade", [](HeroBase* c, const Skill* r) { HeroSkill::FrostBaron::FrostBlade(c, r).Do(nullptr); }},
        {"GunfireNegotiation", [](HeroBase* c, const Skill* r) { HeroSkill::NavyLeader::GunfireNegotiation(c, r).Do(nullptr); }},
        {"DeathHarvest", [](HeroBase* c, const Skill* r) { HeroSkill::Necromancer::DeathHarvest(c, r).Do(nullptr); }},
    };
    struct Setup {
        const char* name;
        bool enemy, row;
        float lost;
    };
    // The 100 comes from attack 100 and a row damage of 100; a second hit would show as 200.
    const Setup setups[] = {{"enemy and row", true, true, 100.f}, {"no enemy", false, true, 0.f}, {"no row", true, false, 0.f}};
    for (const Case& c : cases) {
        for (const Setup& s : setups) {
            SCOPED_TRACE(std::string(c.name) + ", " + s.name);
            Skill row = Full();
            HeroBase* caster = MakeCaster("caster", {0.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
            HeroBase* enemy = MakeUnit("enemy", {0.f, 0.f, 4.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
            // Stands 1 beside the enemy, close enough for a hit that spreads over an area to reach
            // it.
            HeroBase* other = MakeUnit("other", {1.f, 0.f, 4.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
            if (s.enemy) caster->enemy = engine::Ref<HeroBase>(enemy);
            c.cast(caster, s.row ? &row : nullptr);
            // Gives a hit that lands after the cast time to arrive, and in the setups expecting 0
            // makes sure that none comes late.
            Seconds(0.5f);
            EXPECT_FLOAT_EQ(Lost(enemy), s.lost);
            EXPECT_FLOAT_EQ(Lost(other), 0.f) << "only the current enemy";
            Clear();
        }
    }
}

TEST_F(CatalogueSkillsTest, DemonDiveMovesItsParticlesToTheEnemy) {
    Skill row = Full();
    HeroBase* caster = MakeCaster("demon", {0.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
    // Off the caster's line in both x and z, so a particle left at the origin or moved along one
    // axis fails the comparison.
    HeroBase* enemy = MakeUnit("enemy", {3.f, 0.f, 5.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
    caster->enemy = engine::Ref<HeroBase>(enemy);
    engine::ParticleSystem* particles = Particles();
    // Particles() hands it out inactive; here it is made active before the dive plays it.
    particles->GetSceneObject()->SetActive(true);
    HeroSkill::Demon::DemonDive(caster, &row, particles).Do(nullptr);
    // Read right after the cast with no frame in between, so the move has to be done inside Do.
    EXPECT_EQ(particles->GetTransform().Position(), enemy->GetTransform().Position());
    EXPECT_TRUE(particles->IsPlaying());
}

TEST_F(CatalogueSkillsTest, EffectsHandedTheOpponentsStrikeThem) {
    struct Case {
        const char* name;
        std::function<void(HeroBase*, const Skill*, const ReleaseSkillParameter*)> cast;
        // Set for the skill that does nothing unless the caster has a current enemy; the others
        // strike the opponents either way.
        bool needsEnemy;
        // Time to run before the losses are read, as these effects may strike over several frames.
        float seconds;
    };
    const Case cases[] = {
        {"ElementalStorm", [](HeroBase* c, const Skill* r, const ReleaseSkillParameter* a) { HeroSkill::ElementMessenger::ElementalStorm(c, r).Do(a); }, false, 1.f},
        {"SwordScourge", [](HeroBase* c, const Skill* r, const ReleaseSkillParameter* a) { HeroSkill::FrostBaron::SwordScourge(c, r).Do(a); }, true, 1.f},
        {"OdeToDeath (one curse per opponent)", [](HeroBase* c, const Skill* r, const ReleaseSkillParameter* a) { HeroSkill::Necromancer::OdeToDeath(c, r).Do(a); }, false, 2.f},
    };
    for (const Case& c : cases) {
        for (bool withEnemy : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (withEnemy ? "" : " without a current enemy"));
            Skill row = Full();
            HeroBase* caster = MakeCaster("caster", {0.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
            HeroBase* first = MakeUnit("first", {0.f, 0.f, 5.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
            HeroBase* second = MakeUnit("second", {1.f, 0.f, 5.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
            // About 0.7 from the aim point and closer to the first opponent than the second one
            // is, so an effect that ignored sides would hurt it.
            HeroBase* ally = MakeUnit("ally", {0.f, 0.f, 5.5f}, Stats(100000.f, 1.f), BattleHeroCamp::Self);
            if (withEnemy) caster->enemy = engine::Ref<HeroBase>(first);
            ReleaseSkillParameter aim;
            // Midway between the two opponents, 0.5 from each, so an effect around the aim reaches
            // both.
            aim.operationPoint = {0.5f, 0.f, 5.f};
            aim.operationDirection = {0.f, 0.f, 1.f};
            c.cast(caster, &row, &aim);
            Seconds(c.seconds);
            // For SwordScourge without a current enemy this is false or false, so nobody may be
            // hurt; for ElementalStorm it is false or true, so both opponents must be.
            const bool struck = withEnemy || !c.needsEnemy;
            // Only whether HP was lost is compared, not how much, as the effects differ in their
            // number and size of hits.
            EXPECT_EQ(Lost(first) > 0.f, struck);
            EXPECT_EQ(Lost(second) > 0.f, struck);
            EXPECT_FLOAT_EQ(Lost(ally), 0.f) << "never its own side";
            Clear();
        }
    }
}

// Both skills are cast at the same unit one after the other, which shows their different shapes at
// the same spot: a circle around the caster and a rectangle ahead of it.
TEST_F(CatalogueSkillsTest, VolleyHitsAndStunsWithinRangeAndWinABlowAlongTheAim) {
    struct Case {
        const char* name;
        glm::vec3 at;
        bool volleyed;  // within Range 6 of the caster
        bool blown;     // inside the rectangle 6 deep, 2 x 2 wide along +z
    };
    // The boundary counts as inside: 6 away is struck by both, 6.1 by neither. The unit beside is
    // about 4.1 away, within the circle, but 4 off the aim's line, outside the rectangle. The one
    // behind is in the circle alone.
    const Case cases[] = {
        {"ahead, close", {0.f, 0.f, 3.f}, true, true},
        {"exactly Range away, ahead", {0.f, 0.f, 6.f}, true, true},
        {"just beyond Range", {0.f, 0.f, 6.1f}, false, false},
        {"beside, within Range", {4.f, 0.f, 1.f}, true, false},
        {"behind", {0.f, 0.f, -3.f}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skill row = Full();
        HeroBase* caster = MakeCaster("caster", {0.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self, {row});
        caster->GetTransform().LookAt(glm::vec3(0.f, 0.f, 10.f));
        auto* target = MakeUnit<effecttest::SpyUnit>("target", c.at, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
        ReleaseSkillParameter aim;
        aim.operationDirection = {0.f, 0.f, 1.f};
        HeroSkill::NavyLeader::VolleyMoment volley(caster, &row);
        volley.Do(&aim);
        // No frame runs between the cast and this reading, so the volley's damage and stun have to
        // land within Do.
        EXPECT_FLOAT_EQ(Lost(target), c.volleyed ? 100.f : 0.f);
        EXPECT_EQ(CountOf<Buff::DeBuff::StunDeBuff>(target), c.volleyed ? 1 : 0);
        // The volley has already hurt the target, so the second skill is judged by the difference:
        // ahead the loss goes from 100 to 200, a difference of 100, and beside it stays at 100, a
        // difference of 0.
        const float before = Lost(target);
        HeroSkill::IronGuard::WinABlow(caster, &row).Do(&aim);
        EXPECT_FLOAT_EQ(Lost(target) - before, c.blown ? 100.f : 0.f);
        Clear();
    }
}

}  // namespace
