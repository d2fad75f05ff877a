// A unit fights in the battle it joined: it reports its death to that conductor and takes its enemies
// from it, whichever battle is current; once that conductor is gone it asks nobody. A unit that joined
// none asks the current battle. The idle scene's fighters draw their critical rolls from the
// presentation stream.

#include <memory>

#include "battle/combat/CombatFormula.h"
#include "engine/core/Random.h"
#include "tests/battle/unit/UnitTestScene.h"

namespace {

using namespace unittest;

class JoinedFieldTest : public UnitScene {
protected:
    static void Kill(HeroBase* unit) {
        AttackInfo hit;
        hit.defender = unit;
        unit->Injured(hit, DamageResult{false, 1e9f});
    }
};

TEST_F(JoinedFieldTest, DeathsAndEnemiesGoToTheJoinedConductorWhicheverIsCurrent) {
    struct Row {
        const char* name;
        bool join;             // joined `own` (else none)
        bool ownGone;          // `own` destroyed before the death
        int deathsOwn, deathsCurrent;
    } rows[] = {
        {"joined, another current", true, false, 1, 0},
        {"joined, its conductor gone", true, true, 0, 0},
        {"joined none: the current one", false, false, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto own = std::make_unique<TestField>();
        HeroBase* hero = MakeUnit("Hero", {0.f, 0.f, 0.f}, UnitStats{}, BattleHeroCamp::Self);
        HeroBase* foe = MakeUnit("Foe", {2.f, 0.f, 0.f}, UnitStats{}, BattleHeroCamp::Enemy);
        HeroBase* stranger = MakeUnit("Stranger", {1.f, 0.f, 0.f}, UnitStats{}, BattleHeroCamp::Self);
        field.deaths.clear();
        if (row.join) {
            own->heroes.emplace_back(hero);
            own->enemies.emplace_back(stranger);  // only the joined field lists it as an enemy
            hero->JoinField(own.get());
        }
        const HeroList enemies = hero->GetAllEnemy();
        if (row.join) {
            ASSERT_EQ(enemies.size(), 1u);
            EXPECT_EQ(enemies.front().Get(), stranger) << "the enemies come from the joined field";
        } else {
            ASSERT_FALSE(enemies.empty());
            EXPECT_EQ(enemies.front().Get(), foe) << "the enemies come from the current field";
        }
        if (row.ownGone) own.reset();
        EXPECT_EQ(hero->Field(), row.join ? own.get() : static_cast<IBattleField*>(&field));
        Kill(hero);
        EXPECT_EQ(own ? static_cast<int>(own->deaths.size()) : 0, row.deathsOwn);
        EXPECT_EQ(static_cast<int>(field.deaths.size()), row.deathsCurrent);
        EXPECT_EQ(hero->DeathReports(), 1);
        for (HeroBase* u : {foe, stranger}) engine::SceneObject::Destroy(u->GetSceneObject());
        Frames(70);
        field.heroes.clear();
        field.enemies.clear();
    }
}

TEST_F(JoinedFieldTest, IdleFightersRollOnThePresentationStream) {
    struct Row {
        BattleHeroType type;
        bool battleDraws;
    } rows[] = {{BattleHeroType::Hero, true}, {BattleHeroType::IdleHero, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        HeroBase* attacker = MakeUnit("A", {0.f, 0.f, 0.f}, UnitStats{}, BattleHeroCamp::Self, row.type);
        HeroBase* defender = MakeUnit("D", {1.f, 0.f, 0.f}, UnitStats{}, BattleHeroCamp::Enemy, row.type);
        engine::RandomGenerator battle = engine::Random::Battle();
        engine::RandomGenerator presentation = engine::Random::Presentation();
        AttackInfo info = attacker->GetCommonAttackInfo();
        info.attacker = attacker;
        info.defender = defender;
        CombatFormula::GetFinalDamageResult(info);
        EXPECT_EQ(engine::Random::Battle().NextU64() != battle.NextU64(), row.battleDraws);
        EXPECT_EQ(engine::Random::Presentation().NextU64() != presentation.NextU64(), !row.battleDraws);
        engine::SceneObject::Destroy(attacker->GetSceneObject());
        engine::SceneObject::Destroy(defender->GetSceneObject());
        Frames(1);
    }
}

}  // namespace
