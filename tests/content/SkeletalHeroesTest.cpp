// The unit-class registry, the skeletal heroes' templates and a battle they fight to the end; the buff
// effects of the effect pool.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/anim/AnimHeroAnim.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectCacheAsset.h"
#include "battle/effects/GameEffectManager.h"
#include "battle/level/LevelData.h"
#include "battle/level/LevelManager.h"
#include "battle/manager/BattleManager.h"
#include "content/BattleContent.h"
#include "content/BuffEffectTemplates.h"
#include "content/GameServices.h"
#include "content/HeroSkeletonTable.h"
#include "content/HeroTemplates.h"
#include "content/UnitClassRegistry.h"
#include "content/UnitKindTable.h"
#include "data/db/Database.h"
#include "data/records/AccountRecord.h"
#include "data/records/HeroData.h"
#include "data/records/HeroStore.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/nav/NavWorld.h"
#include "engine/resources/SettingsAssets.h"
#include "foundation/ostrel/ObjectPool.h"
#include "skills/buffs/BuffEffect.h"
#include "engine/nav/Navigation.h"
#include "skills/anim/KelvarHeroAnim.h"
#include "skills/units/AnimHeroBase.h"
#include "skills/units/KelvarHeroBase.h"
#include "skills/units/ShooterAnimHero.h"
#include "skills/units/ShooterAnimSoldier.h"
#include "skills/units/SoldierBase.h"
#include "tests/engine/TempFolder.h"

namespace {

// The member is initialised after the base class, so Path() already has its value when it is
// copied.
class TempDir : public engine::testing::TempFolder {
public:
    TempDir() : TempFolder("skeletal") {}
    const std::string path = Path();
};

TEST(UnitClassRegistryTest, RosterClassesAreFoundByNameOrFallBackToTheBaseOfTheirKind) {
    // The first four fields are copied into a roster entry; the last names the registry entry that
    // must be chosen for it.
    struct Row {
        const char* unitClass;
        const char* animKind;
        const char* body;
        bool ranged;
        const char* expected;  // the class the unit gets
    };
    // A name counts only together with its kind of animation: KnightHero is found on "Skeletal",
    // but on "Animator" it falls back. Fallbacks depend on that kind and on the ranged flag, so an
    // unknown ranged unit gets ShooterAnimHero on "Animator" and ShooterHero on "Skeletal".
    const Row rows[] = {
        {"KnightHero", "Skeletal", "SkeletalMelee", false, "KnightHero"},
        {"ShooterHero", "Skeletal", "SkeletalRanged", true, "ShooterHero"},
        {"GunmanHero", "SkeletalGunman", "SkeletalRanged", true, "GunmanHero"},
        {"SoldierBase", "Animator", "Soldier", false, "SoldierBase"},
        {"ShooterAnimSoldier", "Animator", "Soldier", true, "ShooterAnimSoldier"},
        {"AlchemistHero", "Animator", "Melee", false, "AlchemistHero"},
        {"OgreHero", "Animator", "Giant", false, "OgreHero"},
        {"SomeoneRanged", "Animator", "Ranged", true, "ShooterAnimHero"},  // not registered: the base of its kind
        {"SomeoneMelee", "Animator", "Giant", false, "AnimHeroBase"},
        {"KnightHero", "Animator", "Melee", false, "AnimHeroBase"},  // registered for another flavour
        {"SomeoneNew", "Skeletal", "SkeletalRanged", true, "ShooterHero"},
    };
    // Kept in a local for the whole test, because the entries compared below are references and
    // pointers into it.
    const UnitClassRegistry registry = UnitClassRegistry::Game();
    engine::Engine::Reset();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.unitClass) + " on " + row.animKind);
        RosterEntry entry;
        entry.unitClass = row.unitClass;
        entry.animKind = row.animKind;
        entry.bodyKind = row.body;
        entry.ranged = row.ranged;
        const UnitClassRegistry::Entry& chosen = registry.For(entry);
        const UnitClassRegistry::Entry* expected = registry.Find(row.expected);
        ASSERT_NE(expected, nullptr);
        // Compares addresses, so it must be the very same registry entry and not just a similar
        // one.
        EXPECT_EQ(&chosen, expected);
        engine::SceneObject* object = engine::SceneObject::Create("unit");
        HeroBase* unit = chosen.make(*object);
        ASSERT_NE(unit, nullptr);
        // The factory has to attach the unit to the object it was given; finding it through the
        // base type proves that, beyond the returned pointer being valid.
        EXPECT_EQ(object->GetComponent<HeroBase>(), unit);
        engine::SceneObject::Destroy(object);
    }
    engine::Engine::Reset();
}

class SkeletalTemplatesTest : public ::testing::Test {
protected:
    // The content is registered after the reset, on an empty engine, and before any test
    // instantiates a hero by its template path.
    void SetUp() override {
        engine::Engine::Reset();
        ASSERT_TRUE(BattleContent::Register());
    }
    // The navigation world and the battle manager are process-wide and are cleared apart from the
    // engine, so that the next test doesn't inherit them.
    void TearDown() override {
        engine::Engine::Reset();
        engine::Navigation::ClearWorld();
        BattleManager::ResetInstance();
    }
};

TEST_F(SkeletalTemplatesTest, HeroesThirtyOneToThirtyThreeStandOnTheSkeletalWrapperOfTheirRows) {
    struct Row {
        int heroId;
        bool shooter, gunman;
    };
    // Hero 33 passes both casts, since a gunman here is also a shooter. Hero 31 must fail both,
    // hero 32 only the second.
    for (const Row& row : {Row{31, false, false}, Row{32, true, false}, Row{33, true, true}}) {
        SCOPED_TRACE(row.heroId);
        const HeroSkeleton* skeleton = HeroSkeletonTable::Game().Find(row.heroId);
        ASSERT_NE(skeleton, nullptr);
        engine::SceneObject* object = engine::SceneObject::Instantiate(HeroTemplates::PathOf(row.heroId));
        ASSERT_NE(object, nullptr);
        auto* unit = object->GetComponent<KelvarHeroBase>();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->attackEvent, "hit");
        // Comparing the cast's outcome with the flag also fails when a hero has a class it should
        // not have.
        EXPECT_EQ(dynamic_cast<ShooterHero*>(unit) != nullptr, row.shooter);
        EXPECT_EQ(dynamic_cast<GunmanHero*>(unit) != nullptr, row.gunman);
        if (auto* shooter = dynamic_cast<ShooterHero*>(unit)) {
            EXPECT_NE(shooter->shootPoint.Get(), nullptr);
        }
        EXPECT_EQ(object->GetComponentInChildren<AnimHeroAnim>(), nullptr) << "no animator flavour";
        KelvarHeroAnim* wrapper = unit->GetKelvarAnim();
        ASSERT_NE(wrapper, nullptr);
        EXPECT_EQ(dynamic_cast<GunmanHeroAnim*>(wrapper) != nullptr, row.gunman);
        ASSERT_NE(wrapper->Skeleton(), nullptr);
        // The wrapper must carry the animation names of the hero's own row in the skeleton table.
        EXPECT_EQ(wrapper->AtkName, skeleton->Animation("Atk"));
        EXPECT_EQ(wrapper->IdleName, skeleton->Animation("Idle"));
        const engine::SkeletonAnimationDef* attack = wrapper->Skeleton()->SkeletonDataAsset()->FindAnimation(wrapper->AtkName);
        ASSERT_NE(attack, nullptr);
        // The attack animation has one event, and its name equals the unit's attackEvent checked
        // above. Its time must lie after the start and no later than the end, so that one full
        // play of the attack passes it.
        ASSERT_EQ(attack->events.size(), 1u);
        EXPECT_EQ(attack->events[0].name, "hit");
        EXPECT_GT(attack->events[0].time, 0.f);
        EXPECT_LE(attack->events[0].time, attack->duration);
        engine::SceneObject::Destroy(object);
    }
}

TEST(SkeletalHeroesBattleTest, AHeadlessBattleWithTheSkeletalHeroesIsFoughtToTheEnd) {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(GameServices::Boot({dir.path}, &error)) << error;
    // With the fixed step on, the ticks below pass 0 and still count as 1/60 s each, which makes
    // the fight independent of the machine's speed.
    engine::Engine::SetFixedStep(true, 1.f / 60.f);
    engine::SceneObject* launcher = engine::SceneObject::Create("Launcher");
    // The launcher carries the database and has to outlive the change to the battle scene.
    launcher->SetDontDestroyOnLoad();
    Database* database = launcher->AddComponent<Database>();
    // Loading is spread over ticks. The loop allows 3600 of them and stops early on a failure,
    // which the assertion then reports.
    for (int i = 0; i < 3600 && !database->IsLoaded() && !database->HasFailed(); ++i) engine::Engine::Tick(0.f);
    ASSERT_TRUE(database->IsLoaded());
    AccountRecord::Instance().Init();
    LevelManager::Instance().LoadConfig();
    // Heroes already on the board are removed first, taking the front one anew each time because
    // the list shrinks. Left in place, they would break the count of three heroes checked later.
    HeroStore& store = AccountRecord::Instance().GetHeroStore();
    while (!store.fightHeroInfos.empty()) store.RemoveFightHero(store.fightHeroInfos.front()->boardPosition);
    // Heroes 31, 32 and 33 go to places 0, 1 and 2.
    int slot = 0;
    for (int heroId : {31, 32, 33}) {
        std::shared_ptr<HeroData> record = store.AddDefaultQualityHero(heroId, 5);
        ASSERT_TRUE(record);
        ASSERT_TRUE(store.UpdateFightHero(slot++, record->Id));
    }
    // The opposing side is built from loose records that never enter the player's store. It
    // includes hero 25, so the check for skeletal units further down covers only the player's
    // heroes.
    auto formation = std::make_shared<LevelData>();
    slot = 0;
    for (int heroId : {31, 25, 33}) {
        auto record = std::make_shared<HeroData>();
        record->HeroId = heroId;
        record->Lv = 3;
        formation->Set(slot++, record);
    }
    // The formation and the random seed are both set before the scene loads, so the battle's setup
    // already finds them and each run starts from the same numbers.
    LevelManager::currentLevelData = formation;
    engine::Random::SeedAll(7);
    engine::Engine::LoadScene("Battle");
    engine::Engine::Tick(0.f);
    BattleManager* manager = BattleManager::CachedInstance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->heroes.size(), 3u);
    for (const auto& ref : manager->heroes) EXPECT_NE(dynamic_cast<KelvarHeroBase*>(ref.Get()), nullptr);
    // Nobody taps skills in this test, so they have to be used automatically.
    manager->autoSkill = true;
    manager->DoBattleStart();
    int frames = 0;
    // Runs for at most 6000 frames, 100 s. A battle that never ends leaves the counter at 6000 and
    // fails both checks below; a decided one must end before frame 5400.
    for (; frames < 100 * 60 && manager->Status() != GameStatus::Over; ++frames) engine::Engine::Tick(0.f);
    EXPECT_EQ(manager->Status(), GameStatus::Over);
    EXPECT_LT(frames, 90 * 60) << "decided by the fight, not by the clock";
    // At least one side must be wiped out; both being empty is accepted too.
    EXPECT_TRUE(manager->heroes.empty() || manager->enemies.empty());
    GameServices::Shutdown();
}

}  // namespace

namespace {

TEST(BuffEffectTemplatesTest, TheEffectPoolHoldsTheBuffEffectsAndTheShieldStaysUntilReturned) {
    engine::Engine::Reset();
    ASSERT_TRUE(BattleContent::Register());
    EffectCacheAsset* asset = EffectCacheAsset::Instance();
    ASSERT_NE(asset, nullptr);
    for (const std::string& key : BuffEffectTemplates::Keys()) {
        SCOPED_TRACE(key);
        // A missing key gives the end iterator, so it is ruled out before the entry is used.
        const auto it = std::find_if(asset->effectConfigs.begin(), asset->effectConfigs.end(),
                                     [&](const EffectAssetConfig& c) { return c.name == key; });
        ASSERT_NE(it, asset->effectConfigs.end());
        auto* effect = dynamic_cast<BuffEffect*>(it->prefab.Get());
        ASSERT_NE(effect, nullptr) << "a buff effect tells its issues apart";
        // The frost shield is the one exception: its flag is off, so it doesn't go back to the
        // pool by itself as the other effects do.
        EXPECT_EQ(effect->isAutoRecycle, key != "frost_shield");
        BaseEffect* shown = GameEffectManager::Instance().ShowEffect(key, glm::vec3(0.f));
        ASSERT_NE(shown, nullptr);
        // What is shown must be an instance and not the template, otherwise playing it would alter
        // the source of all later ones.
        EXPECT_NE(shown, effect);
    }
    engine::Engine::Reset();
    // The settings assets and the effect pool are static and are cleared separately from the
    // engine, so effects made here don't reach a later test.
    engine::SettingsAssets::Clear();
    Ostrel::ObjectPool<BaseEffect>::Clear(true);
}

}  // namespace
