// The per-hero unit classes, one row per skill event or set-up hook: what the event casts (seen in the
// hit, buff, heal or release it leaves), whether it needs a current enemy and whether it needs its skill
// row. The states in which a unit ignores its events, and the hooks with their own rules.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "skills/buffs/Buffs.h"
#include "skills/effects/EffectScene.h"
#include "skills/heroes/AlchemistHero.h"
#include "skills/heroes/AphlloHero.h"
#include "skills/heroes/ArcherHero.h"
#include "skills/heroes/ArchonHero.h"
#include "skills/heroes/BlackBeardHero.h"
#include "skills/heroes/ClockManHero.h"
#include "skills/heroes/DemonHero.h"
#include "skills/heroes/ElementMessengerHero.h"
#include "skills/heroes/FireMagicHero.h"
#include "skills/heroes/FrostBaronlHero.h"
#include "skills/heroes/Infantry.h"
#include "skills/heroes/IronGuideHero.h"
#include "skills/heroes/LittleDemon.h"
#include "skills/heroes/MachinistHero.h"
#include "skills/heroes/MeteorGolem.h"
#include "skills/heroes/NavyLeaderHero.h"
#include "skills/heroes/NecromancerHero.h"
#include "skills/heroes/OgreHero.h"
#include "skills/heroes/OxKing.h"
#include "skills/heroes/PoseidonHero.h"
#include "skills/heroes/RobinHoodHero.h"
#include "skills/heroes/SantaGiantHero.h"
#include "skills/heroes/SoulHunter.h"
#include "skills/heroes/SunWuKong.h"
#include "skills/heroes/ThunderKingHero.h"
#include "skills/heroes/TreeManHero.h"
#include "skills/heroes/UndeadSoldier.h"
#include "skills/heroes/WinterLordHero.h"
#include "skills/heroes/YaSha.h"

namespace {

using effecttest::EffectScene;

// Skill events are numbered from 0, so a negative value can share the event field without being
// taken for one of them.
constexpr int OTHER = -1;  // the secondary-skill set-up hook instead of a skill event

// The mark Play looks for once the wait is over. Most values compare HP, a buff count or a
// position with what was noted before the cast; Performer and Release2 read the caster's present
// state, which works because each play makes a new caster.
enum class Seen {
    EnemyHurt,   // the enemy in front lost HP
    CasterBuff,  // a buff more on the caster
    EnemyBuff,   // a buff more on the enemy
    AllyBuff,    // a buff more on the wounded ally
    OwnBuff,     // a buff more on the caster or the ally
    AllyHealed,  // the wounded ally gained HP
    Performer,   // a cooling performer for the secondary skill
    Release2,    // the secondary skill's animation asked for
    Moved,       // the caster left its place
};

// The unit is given as a function and not as a pointer, because the table is built before any
// fixture exists and each play needs a fresh unit.
struct EventRow {
    const char* name;
    std::function<HeroBase*(EffectScene&)> make;
    int event;
    Seen seen;
    bool needsEnemy;
    bool needsRow;
    float wait = 3.5f;  // seconds before looking (timed buffs of the rows last 2 s)
};

// The members are public because M and the table, both outside the class, build their functions
// from them.
class HeroClassesTest : public EffectScene {
public:
    template <class T>
    static std::function<HeroBase*(EffectScene&)> Make() {
        // The cast down is valid only while the scene passed in is this fixture, so the functions
        // must be called with *this from its own tests.
        return [](EffectScene& scene) -> HeroBase* { return static_cast<HeroClassesTest&>(scene).Caster<T>(); };
    }

    template <class T>
    T* Caster() {
        T* caster = MakeUnit<T>("caster", {0.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self);
        // The caster faces +z, where the tests put the enemy at z 4, so skills that strike ahead
        // of the caster can reach it.
        caster->GetTransform().LookAt(glm::vec3(0.f, 0.f, 10.f));
        return caster;
    }

    // Counts only the defence ratio buffs, the kind the Machinist gains as layers; other buffs on
    // the unit do not disturb the number.
    static int CountOf(HeroBase* unit) {
        int n = 0;
        for (const auto& buff : unit->buffs) n += dynamic_cast<Buff::Derived::DefRatioBuff*>(buff.get()) != nullptr;
        return n;
    }

    // One set of rows serves all classes, so every field that some skill may read gets a value
    // that has an effect. The order matters: index 0 holds skill number 1 and index 1 number 2.
    // Range 10 covers both the enemy at distance 4 and the ally at distance 2.
    static std::vector<Skill> Rows() {
        std::vector<Skill> rows;
        for (int num : {1, 2}) {
            Skill row = EffectScene::Row(10.f, 100.f, 3.f);
            row.SkillNum = num;
            row.CD = 5.f;
            row.Duration = 1.f;
            row.BuffDuration = 2.f;
            row.BuffHp = 20;
            row.BuffAtk = 5.f;
            row.BuffDef = 0.5f;
            row.BuffHaste = 10.f;
            row.BuffRecovery = 50.f;
            row.Units = 1;
            row.DamageReduce = 10;
            row.DeBuffReduce = 10;
            rows.push_back(row);
        }
        return rows;
    }

    // Plays one row in one set-up; true when the row's mark was seen.
    bool Play(const EventRow& row, bool withEnemy, bool withRows) {
        HeroBase* caster = row.make(*this);
        // The enemy stands on the field in every set-up, even when it is not the caster's current
        // enemy. Area skills can therefore still hit it, which is what a row without needsEnemy
        // expects. Its 100000 HP keep it alive through any of the casts.
        HeroBase* enemy = MakeUnit("enemy", {0.f, 0.f, 4.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
        enemy->GetTransform().LookAt(glm::vec3(0.f));  // facing the caster: "behind it" is away from it
        HeroBase* ally = MakeUnit("ally", {2.f, 0.f, 0.f}, Stats(1000.f, 1.f), BattleHeroCamp::Self);
        // At 500 of 1000 HP the ally has room to be healed; at full HP a heal would leave no mark.
        ally->battleHero->Hp = 500.f;
        if (withRows) caster->battleHero->skills = Rows();
        // Only this link makes the enemy the current one; without it, event skills that need a
        // target should do nothing.
        if (withEnemy) caster->enemy = engine::Ref<HeroBase>(enemy);
        ReleaseSkillParameter aim;
        aim.operationPoint = enemy->GetTransform().Position();
        aim.operationDirection = {0.f, 0.f, 1.f};
        caster->releaseSkillParameter = aim;
        const glm::vec3 from = caster->GetTransform().Position();
        // Counts and HP are noted after the set-up and just before the cast, so buffs a unit got
        // at its creation are not taken for the skill's work.
        const std::size_t casterBuffs = caster->buffs.size(), enemyBuffs = enemy->buffs.size(), allyBuffs = ally->buffs.size();
        const float enemyHp = enemy->HP(), allyHp = ally->HP();
        if (row.event == OTHER) {
            caster->HandleOtherSkillOnce();
        } else {
            // The Santa Giant makes its landslide skill in this animation event, so without the
            // call its event 0 would cast nothing and the row would fail for the wrong reason.
            if (dynamic_cast<SantaGiantHero*>(caster) != nullptr && row.event == 0) caster->AnimationCallbackEffect("SkillFx1");
            caster->SkillAttack(row.event);
        }
        Seconds(row.wait);
        bool seen = false;
        switch (row.seen) {
            case Seen::EnemyHurt: seen = enemy->HP() < enemyHp; break;
            case Seen::CasterBuff: seen = caster->buffs.size() > casterBuffs; break;
            case Seen::EnemyBuff: seen = enemy->buffs.size() > enemyBuffs; break;
            case Seen::AllyBuff: seen = ally->buffs.size() > allyBuffs; break;
            case Seen::OwnBuff: seen = caster->buffs.size() > casterBuffs || ally->buffs.size() > allyBuffs; break;
            case Seen::AllyHealed: seen = ally->HP() > allyHp; break;
            case Seen::Performer: seen = !caster->skillPerformerQueue.empty(); break;
            case Seen::Release2: seen = AnimOf(caster)->Count("ReleaseSkill2") > 0; break;
            // More than one unit of distance is asked for, so a slight shift does not pass as the
            // skill's move.
            case Seen::Moved: seen = glm::length(caster->GetTransform().Position() - from) > 1.f; break;
        }
        // The field is emptied before returning, since one test plays many rows and a unit left
        // behind could be hit, healed or buffed in the next.
        Clear();
        return seen;
    }
};

// Shorthand that keeps the table rows short; it only builds the function, and no unit is made
// until Play calls it.
template <class T>
std::function<HeroBase*(EffectScene&)> M() {
    return HeroClassesTest::Make<T>();
}

// Rows that look for a timed buff wait 1 s, because a buff of 2 s would be gone after the default
// 3.5 s. The flask and the sun rain wait 4 s to leave time for their damage. A new row should
// choose its wait so that the mark is still there when Play looks.
const EventRow ROWS[] = {
    {"Alchemist poison flask (lands at the aim)", M<AlchemistHero>(), 0, Seen::EnemyHurt, false, true, 4.f},
    {"Alchemist body", M<AlchemistHero>(), OTHER, Seen::CasterBuff, false, true},
    {"Apollo sun rain", M<AphlloHero>(), 0, Seen::EnemyHurt, false, true, 4.f},
    {"Apollo skill-2 bullet", M<AphlloHero>(), 1, Seen::EnemyHurt, true, true},
    {"Apollo performer", M<AphlloHero>(), OTHER, Seen::Performer, false, true},
    {"Archer charged arrow", M<ArcherHero>(), 0, Seen::EnemyHurt, true, true},
    {"Archer battle hardened", M<ArcherHero>(), OTHER, Seen::CasterBuff, false, true},
    {"Archon falling meteor", M<ArchonHero>(), 0, Seen::EnemyHurt, false, true},
    {"Archon holy light", M<ArchonHero>(), 1, Seen::AllyHealed, false, true},
    {"Archon performer", M<ArchonHero>(), OTHER, Seen::Performer, false, true},
    {"Black Beard queen's revenge", M<BlackBeardHero>(), 0, Seen::CasterBuff, true, true},
    {"Black Beard terrorize at the frame's end", M<BlackBeardHero>(), OTHER, Seen::EnemyBuff, false, true},
    {"Clock Man space cage (needs the caster's enemy)", M<ClockManHero>(), 0, Seen::EnemyHurt, true, true},
    {"Clock Man space exile", M<ClockManHero>(), 1, Seen::EnemyBuff, false, true, 1.f},
    {"Clock Man performer", M<ClockManHero>(), OTHER, Seen::Performer, false, true},
    {"Demon dive", M<DemonHero>(), 0, Seen::EnemyHurt, true, true},
    {"Demon evil spirit", M<DemonHero>(), OTHER, Seen::CasterBuff, false, true},
    {"Element Messenger storm", M<ElementMessengerHero>(), 0, Seen::EnemyHurt, false, true},
    {"Element Messenger shield", M<ElementMessengerHero>(), 1, Seen::AllyBuff, false, true, 1.f},
    {"Element Messenger performer", M<ElementMessengerHero>(), OTHER, Seen::Performer, false, true},
    {"Fire Mage burning flame", M<FireMagicHero>(), 0, Seen::EnemyHurt, false, true},
    {"Fire Mage spell shot", M<FireMagicHero>(), 1, Seen::EnemyHurt, true, true},
    {"Fire Mage performer", M<FireMagicHero>(), OTHER, Seen::Performer, false, true},
    {"Frost Baron sword scourge", M<FrostBaronlHero>(), 0, Seen::EnemyHurt, true, true},
    {"Frost Baron frost blade", M<FrostBaronlHero>(), 1, Seen::EnemyHurt, true, true},
    {"Frost Baron performer", M<FrostBaronlHero>(), OTHER, Seen::Performer, false, true},
    {"Infantry strong attack (no row used)", M<Infantry>(), 0, Seen::EnemyHurt, true, false},
    {"Infantry performer", M<Infantry>(), OTHER, Seen::Performer, false, true},
    {"Shelob win a blow", M<IronGuideHero>(), 0, Seen::EnemyHurt, false, true},
    {"Shelob copper wall", M<IronGuideHero>(), 1, Seen::CasterBuff, false, true, 1.f},
    {"Shelob performer", M<IronGuideHero>(), OTHER, Seen::Performer, false, true},
    {"Little Demon strong attack", M<LittleDemon>(), 0, Seen::EnemyHurt, true, false},
    {"Machinist laser", M<MachinistHero>(), 0, Seen::EnemyHurt, false, true},
    {"Meteor Golem strong attack", M<MeteorGolem>(), 0, Seen::EnemyHurt, true, false},
    {"Navy Leader volley", M<NavyLeaderHero>(), 0, Seen::EnemyHurt, true, true},
    {"Navy Leader gunfire", M<NavyLeaderHero>(), 1, Seen::EnemyHurt, true, true},
    {"Navy Leader performer", M<NavyLeaderHero>(), OTHER, Seen::Performer, false, true},
    {"Necromancer ode to death", M<NecromancerHero>(), 0, Seen::EnemyHurt, true, true},
    {"Necromancer death harvest", M<NecromancerHero>(), 1, Seen::EnemyHurt, true, true},
    {"Necromancer performer", M<NecromancerHero>(), OTHER, Seen::Performer, false, true},
    {"Ogre smash", M<OgreHero>(), 0, Seen::EnemyHurt, false, true},
    {"Ogre thick hide", M<OgreHero>(), OTHER, Seen::CasterBuff, false, true},
    {"Ox King charge", M<OxKing>(), 0, Seen::EnemyHurt, true, true},
    {"Ox King nine cows", M<OxKing>(), OTHER, Seen::CasterBuff, false, true},
    {"Poseidon preemptive", M<PoseidonHero>(), 1, Seen::Moved, false, true},
    {"Poseidon releases its secondary skill at once", M<PoseidonHero>(), OTHER, Seen::Release2, false, false},
    {"Robin Hood arrow rain", M<RobinHoodHero>(), 0, Seen::EnemyHurt, false, true},
    {"Robin Hood charged shot", M<RobinHoodHero>(), 1, Seen::EnemyHurt, true, true},
    {"Robin Hood performer", M<RobinHoodHero>(), OTHER, Seen::Performer, false, true},
    {"Santa Giant landslide after its effect event", M<SantaGiantHero>(), 0, Seen::EnemyHurt, false, true},
    {"Santa Giant gift", M<SantaGiantHero>(), 1, Seen::AllyBuff, false, true, 1.f},
    {"Soul Hunter strong attack", M<SoulHunter>(), 0, Seen::EnemyHurt, true, false},
    {"Wukong havoc", M<SunWuKong>(), 0, Seen::EnemyHurt, true, true},
    {"Wukong king kong", M<SunWuKong>(), OTHER, Seen::CasterBuff, false, true},
    {"Thunder King strike", M<ThunderKingHero>(), 0, Seen::EnemyHurt, true, true},
    {"Thunder King clap (all within Range)", M<ThunderKingHero>(), 1, Seen::EnemyHurt, false, true},
    {"Thunder King performer", M<ThunderKingHero>(), OTHER, Seen::Performer, false, true},
    {"Treeman heal", M<TreeManHero>(), 0, Seen::AllyBuff, false, true},
    {"Treeman regeneration", M<TreeManHero>(), 1, Seen::AllyBuff, false, true, 1.f},
    {"Undead Soldier strong attack", M<UndeadSoldier>(), 0, Seen::EnemyHurt, true, false},
    {"Winter Lord frost shield", M<WinterLordHero>(), 1, Seen::OwnBuff, false, true, 1.f},
    {"Winter Lord performer", M<WinterLordHero>(), OTHER, Seen::Performer, false, true},
    {"Yasha strong attack", M<YaSha>(), 0, Seen::EnemyHurt, true, false},
};

// Each row is played three times: complete, without a current enemy, and without skill rows. The
// last two compare with the negated flag, so a skill that casts when it should not fails as surely
// as one that stays idle. The Infantry strong attack (needs an enemy, no row) must give true,
// false, true.
TEST_F(HeroClassesTest, EachEventCastsItsSkillWithTheEnemyAndRowItNeeds) {
    for (const EventRow& row : ROWS) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(Play(row, true, true)) << "cast with an enemy and its rows";
        EXPECT_EQ(Play(row, false, true), !row.needsEnemy) << "without a current enemy";
        EXPECT_EQ(Play(row, true, false), !row.needsRow) << "without skill rows";
    }
}

TEST_F(HeroClassesTest, WiningDieAndEndIgnoreSkillEventsAndLoserActsOnThem) {
    struct Case {
        ERoleState state;
        bool acts;
    };
    // Loser is the counter-example: it shows that the samples do cast in this set-up, so the
    // silence in the other three states comes from the state.
    const Case cases[] = {{ERoleState::Wining, false}, {ERoleState::Die, false}, {ERoleState::End, false}, {ERoleState::Loser, true}};
    const EventRow samples[] = {
        {"Infantry (own state test)", M<Infantry>(), 0, Seen::EnemyHurt, true, false},
        {"Fire Mage", M<FireMagicHero>(), 0, Seen::EnemyHurt, false, true},
        {"Shelob (own state test)", M<IronGuideHero>(), 0, Seen::EnemyHurt, false, true},
        {"Treeman", M<TreeManHero>(), 0, Seen::AllyBuff, false, true},
    };
    for (const EventRow& sample : samples) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sample.name) + " in state " + std::to_string(static_cast<int>(c.state)));
            EventRow row = sample;
            // The sample's function and the state are copied into locals and captured by value, so
            // the new make wraps the old one and does not refer to the row it is stored in.
            const auto make = sample.make;
            const ERoleState state = c.state;
            row.make = [make, state](EffectScene& scene) {
                HeroBase* unit = make(scene);
                unit->m_state = state;  // set as is: the state's own action would end or move the unit
                return unit;
            };
            // Enemy and rows are both present, which leaves the state as the only thing that can
            // stop the cast.
            EXPECT_EQ(Play(row, true, true), c.acts);
        }
    }
}

TEST_F(HeroClassesTest, StrongAttacksHitWithTheirFactorAndGainEnergyAsACommonHit) {
    struct Case {
        const char* name;
        std::function<HeroBase*(EffectScene&)> make;
        float lost;
    };
    // With an attack of 100, a loss of 150 means a factor of 1.5 for Infantry and 200 a factor of
    // 2 for Soul Hunter.
    const Case cases[] = {{"Infantry", M<Infantry>(), 150.f}, {"Soul Hunter", M<SoulHunter>(), 200.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroBase* caster = c.make(*this);
        HeroBase* enemy = MakeUnit("enemy", {0.f, 0.f, 4.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
        caster->enemy = engine::Ref<HeroBase>(enemy);
        const int energyBefore = caster->battleHero->Energy;
        caster->SkillAttack(0);
        // No frame is stepped between the event and this line, so the blow has to land inside the
        // SkillAttack call.
        EXPECT_FLOAT_EQ(enemy->MaxHP() - enemy->HP(), c.lost);
        // A plain unit with the same attack gives the measure for energy: its common hit on the
        // same enemy must earn as much as the strong attack did, although the strong attack costs
        // the enemy more HP.
        HeroBase* plain = MakeUnit("plain", {3.f, 0.f, 0.f}, Stats(1000.f, 100.f), BattleHeroCamp::Self);
        const int plainBefore = plain->battleHero->Energy;
        plain->AttackForTarget(enemy, plain->GetCommonAttackInfo());
        EXPECT_EQ(caster->battleHero->Energy - energyBefore, plain->battleHero->Energy - plainBefore) << "as for a common hit";
        // Without this line the comparison above would also pass if neither hit gave any energy.
        EXPECT_GT(caster->battleHero->Energy, energyBefore);
        Clear();
    }
}

TEST_F(HeroClassesTest, FireMageKeepsTheSpellShotOfItsFirstRelease) {
    auto* mage = Caster<FireMagicHero>();
    HeroBase* enemy = MakeUnit("enemy", {0.f, 0.f, 4.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
    mage->enemy = engine::Ref<HeroBase>(enemy);
    mage->battleHero->skills = Rows();
    EXPECT_EQ(mage->spellShot, nullptr);
    // Event 1 makes the spell shot on its first use; before that the member is null.
    mage->SkillAttack(1);
    HeroSkill::FireMagic::SpellShot* first = mage->spellShot.get();
    ASSERT_NE(first, nullptr);
    mage->battleHero->skills[1].Damage = 300.f;  // a later, stronger row
    mage->SkillAttack(1);
    EXPECT_EQ(mage->spellShot.get(), first);
    // The sheet's row now says 300, so reading 100 here shows that the shot keeps its own copy of
    // the row and does not look into the sheet. A row changed after the first release therefore
    // has no effect on this skill.
    EXPECT_FLOAT_EQ(first->skill->Damage, 100.f) << "the row of the first release";
}

// The landslide skill exists only after the SkillFx1 event. The test fires event 0 before any
// effect event, then after one with another name, and last after the right one; only the last may
// cost the enemy HP.
TEST_F(HeroClassesTest, SantaGiantCastsNothingBeforeItsFirstEffectEventAndIgnoresOtherNames) {
    auto* giant = Caster<SantaGiantHero>();
    HeroBase* enemy = MakeUnit("enemy", {0.f, 0.f, 4.f}, Stats(100000.f, 1.f), BattleHeroCamp::Enemy);
    giant->battleHero->skills = Rows();
    giant->SkillAttack(0);
    giant->AnimationCallbackEffect("SomethingElse");
    EXPECT_EQ(giant->landSlideSkill, nullptr);
    giant->SkillAttack(0);
    EXPECT_FLOAT_EQ(enemy->MaxHP() - enemy->HP(), 0.f);
    giant->AnimationCallbackEffect("SkillFx1");
    ASSERT_NE(giant->landSlideSkill, nullptr);
    giant->SkillAttack(0);
    // A loss of exactly 100 means one landslide hit, so the two earlier events were dropped and
    // not saved up for later.
    EXPECT_FLOAT_EQ(enemy->MaxHP() - enemy->HP(), 100.f);
}

TEST_F(HeroClassesTest, MachinistLayersOnHitsAndRollsItsLookOnceAndOnlyAfterItsSetUp) {
    auto* machinist = Caster<MachinistHero>();
    machinist->battleHero->skills = Rows();
    machinist->rollEffect = engine::Material::Create("roll");
    // The body hangs under the animator's object and has one material, so the roll look can be
    // seen as a second entry in its list.
    engine::SceneObject* body = engine::SceneObject::Create("Body", AnimOf(machinist)->GetSceneObject());
    auto* renderer = body->AddComponent<engine::SpriteRenderer>();
    renderer->SetSharedMaterials({engine::Material::Create("skin")});
    HeroBase* enemy = MakeUnit("enemy", {0.f, 0.f, 4.f}, Stats(1000.f, 1.f), BattleHeroCamp::Enemy);
    // Sets the attack to the HP above the wanted share of the maximum. From a full 1000 HP, 0.8
    // asks for 1000 - 800 = 200, and from 800, 0.35 asks for 450. The ratio is worked out afresh
    // from the present HP at each call.
    auto hitTo = [&](float ratio) {
        AttackInfo info = enemy->GetCommonAttackInfo();
        info.atk = machinist->HP() - machinist->MaxHP() * ratio;
        enemy->AttackForTarget(machinist, info);
    };
    // The skill rows are already on the sheet here, so this shows that having them is not enough:
    // the set-up hook has to run before hits add layers.
    hitTo(0.8f);
    EXPECT_EQ(CountOf(machinist), 0) << "no layers before the set-up";
    machinist->HandleOtherSkillOnce();
    ASSERT_NE(machinist->selfHealing, nullptr);
    hitTo(0.35f);
    EXPECT_EQ(CountOf(machinist), 1) << "one layer per hit";
    // This one is an ASSERT because the next line reads index 1, which would be out of bounds if
    // the material had not been added.
    ASSERT_EQ(renderer->SharedMaterials().size(), 2u);
    EXPECT_EQ(renderer->SharedMaterials()[1], machinist->rollEffect);
    hitTo(0.3f);
    EXPECT_EQ(CountOf(machinist), 2);
    EXPECT_EQ(renderer->SharedMaterials().size(), 2u) << "the look changes at the first layer only";
}

}  // namespace
