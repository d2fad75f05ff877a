// Set-up of a unit: the battle scaling of its sheet, its size, bar and shadow.

#include "battle/unit/HeroBase.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "battle/services/StateResRef.h"
#include "tests/battle/unit/UnitTestScene.h"

namespace {

using unittest::UnitStats;

// Builds units through InitData, by way of MakeUnit or by hand, and checks what set-up leaves on
// them: scaled stats, size, status bar, shadow and skin material. What a unit gets depends on its
// camp, its battle type, the row type of its data and the account level, so the tables vary these
// against each other. Two further tests cover the refresh of a unit's sheet and the lookup by name
// that the skin entries rely on.
class HeroBaseTest : public unittest::UnitScene {};

// The base values 101 and 55 are chosen to leave fractions, which shows that attack and defence
// are cut down, not rounded: 70 % of 101 is 70.7 and gives 70, and 30 % of 55 is 16.5 and gives
// 16. The camp factor and the soldier factor multiply, so an enemy soldier from level 3 has 1000 *
// 0.7 * 0.3 = 210 HP. Only the camp factor lowers the maximum, which stays at 700 there.
TEST_F(HeroBaseTest, ScalingTable) {
    struct Row {
        const char* name;
        int accountLevel;
        BattleHeroCamp camp;
        BattleHeroType type;
        HeroType rowType;
        float hp, maxHp, atk, def;
    };
    const Row rows[] = {
        {"enemy from level 3: 70 %", 3, BattleHeroCamp::Enemy, BattleHeroType::Hero, HeroType::Hero, 700, 700, 70, 38},
        {"enemy on level 1: 40 %", 1, BattleHeroCamp::Enemy, BattleHeroType::Hero, HeroType::Hero, 400, 400, 40, 22},
        {"enemy on level 2: 40 %", 2, BattleHeroCamp::Enemy, BattleHeroType::Hero, HeroType::Hero, 400, 400, 40, 22},
        {"own unit on level 1 unchanged", 1, BattleHeroCamp::Self, BattleHeroType::Hero, HeroType::Hero, 1000, 1000,
         101, 55},
        {"own soldier: 30 %, ceiling kept", 3, BattleHeroCamp::Self, BattleHeroType::Soldier, HeroType::Solider, 300,
         1000, 30, 16},
        {"enemy soldier: 70 % then 30 %", 3, BattleHeroCamp::Enemy, BattleHeroType::Soldier, HeroType::Solider, 210,
         700, 21, 11},
        {"enemy soldier on level 1: 40 % then 30 %", 1, BattleHeroCamp::Enemy, BattleHeroType::Soldier,
         HeroType::Solider, 120, 400, 12, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Has to come before MakeUnit, because the enemy factor is taken from the account level
        // while the unit is being set up.
        BattleProgress::SetOverride(AccountProgress{row.accountLevel, 1, row.accountLevel});
        UnitStats stats;
        stats.hp = 1000.f;
        stats.atk = 101.f;
        stats.def = 55.f;
        stats.rowType = row.rowType;
        HeroBase* unit = MakeUnit(row.name, {0, 0, 0}, stats, row.camp, row.type);
        EXPECT_FLOAT_EQ(unit->HP(), row.hp);
        EXPECT_FLOAT_EQ(unit->MaxHP(), row.maxHp);
        EXPECT_FLOAT_EQ(unit->Atk(), row.atk);
        EXPECT_FLOAT_EQ(unit->Defense(), row.def);
    }
}

// Size follows the battle type alone: 1.2 for a soldier, 1.8 for the others listed. The bar needs
// more: the row type must be Hero and the unit must not be an idle fighter, so a Hero unit with a
// soldier row is full size yet has no bar.
TEST_F(HeroBaseTest, SizeBarAndShadowFollowKindAndRow) {
    struct Row {
        const char* name;
        BattleHeroType type;
        HeroType rowType;
        BattleHeroCamp camp;
        float scale;
        bool barShown;
    };
    const Row rows[] = {
        {"hero", BattleHeroType::Hero, HeroType::Hero, BattleHeroCamp::Enemy, 1.8f, true},
        {"soldier hero's unit", BattleHeroType::Hero, HeroType::Solider, BattleHeroCamp::Self, 1.8f, false},
        {"soldier", BattleHeroType::Soldier, HeroType::Solider, BattleHeroCamp::Self, 1.2f, false},
        {"idle fighter", BattleHeroType::IdleHero, HeroType::Hero, BattleHeroCamp::Self, 1.8f, false},
        {"clone", BattleHeroType::CloneMan, HeroType::Hero, BattleHeroCamp::Self, 1.8f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UnitStats stats;
        stats.rowType = row.rowType;
        HeroBase* unit = MakeUnit(row.name, {0, 0, 0}, stats, row.camp, row.type);
        EXPECT_FLOAT_EQ(unit->GetTransform().LocalScale().x, row.scale);
        unittest::SpyStatusBar* bar = BarOf(unit);
        EXPECT_EQ(bar->GetSceneObject()->ActiveSelf(), row.barShown);
        // A hidden bar must not have been initialised at all, and a shown one exactly once.
        EXPECT_EQ(bar->inits, row.barShown ? 1 : 0);
        if (row.barShown) {
            EXPECT_EQ(bar->initEnemy, row.camp == BattleHeroCamp::Enemy);
            EXPECT_FLOAT_EQ(bar->initLevel, 1.f);
        }
    }
}

// The unit is assembled by hand because the test needs a real light object nested under a real
// shadow sprite. InitData deactivates the light object but only disables the shadow's renderer.
// Approach then enables that renderer again, while the light stays inactive.
TEST_F(HeroBaseTest, LightAndShadowHiddenOnTheBoardAndBackAtTheStart) {
    engine::SceneObject* object = engine::SceneObject::Create("Unit");
    object->AddComponent<engine::NavMeshAgent>();
    engine::SceneObject::Create("Model", object)->AddComponent<unittest::FakeHeroAnim>();
    engine::SceneObject* shadow = engine::SceneObject::Create("HeroShadow", object);
    auto* shadowSprite = shadow->AddComponent<engine::SpriteRenderer>();
    engine::SceneObject* light = engine::SceneObject::Create("shadowLight", shadow);
    light->AddComponent<engine::SpriteRenderer>();
    // Made inactive on purpose, so that Reset has to search inactive children as well to find the
    // bar.
    engine::SceneObject::Create("Bar", object)->AddComponent<unittest::SpyStatusBar>()->GetSceneObject()->SetActive(
        false);
    HeroBase* unit = object->AddComponent<HeroBase>();
    unit->Reset();  // the template reset hook finds both, the inactive bar included
    ASSERT_TRUE(unit->heroLightBg);
    ASSERT_TRUE(unit->heroStatusBar);
    auto data = unittest::MakeHeroData({});
    unit->InitData(data, std::make_unique<BattleHero>(data, std::vector<EquipmentData>{}, std::vector<Skill>{}),
                   BattleHeroCamp::Self, BattleHeroType::Hero);
    EXPECT_FALSE(light->ActiveSelf());
    EXPECT_FALSE(shadowSprite->Enabled());
    unit->Approach(nullptr);
    EXPECT_FALSE(light->ActiveSelf());
    EXPECT_TRUE(shadowSprite->Enabled());
    EXPECT_EQ(BarOf(unit)->levelHidden, 1);
}

TEST_F(HeroBaseTest, UpdateHeroDataGivesAFreshFullSheet) {
    HeroBase* unit = MakeUnit("A", {0, 0, 0}, {}, BattleHeroCamp::Self);
    // Written straight into the sheet, leaving the maximum alone, so a current HP of 1000
    // afterwards can only come from the refresh.
    unit->battleHero->Hp = 10.f;
    // The fresh sheet is looked up: the record carries its row, the rest comes from the (empty) database.
    engine::LogCapture log;
    unit->UpdateHeroData();
    EXPECT_FLOAT_EQ(unit->HP(), 1000.f);
    EXPECT_FLOAT_EQ(unit->MaxHP(), 1000.f);
}

// The camp is first known in InitData, so the skin is chosen there. Both renderers start on the
// same material, which makes a swap on the body, or a wrong one on the other part, visible.
TEST_F(HeroBaseTest, SkinMaterialFollowsTheSide) {
    auto heroSkin = engine::Material::Create("hero");
    auto enemySkin = engine::Material::Create("enemy");
    auto original = engine::Material::Create("template");
    for (BattleHeroCamp camp : {BattleHeroCamp::Self, BattleHeroCamp::Enemy}) {
        SCOPED_TRACE(static_cast<int>(camp));
        engine::SceneObject* object = engine::SceneObject::Create("Unit");
        engine::SceneObject::Create("Model", object)->AddComponent<unittest::FakeHeroAnim>();
        engine::SceneObject* body = engine::SceneObject::Create("Body", object);
        auto* renderer = body->AddComponent<engine::SpriteRenderer>();
        renderer->SetSharedMaterial(original);
        auto* skin = body->AddComponent<StateResRef>();
        // This tag is what marks the entries as skins. The first "hero" entry deliberately holds
        // the enemy material, so a lookup that stopped at the first match would fail the Self
        // pass.
        skin->stateTag = "MatSkin";
        // A later entry of a name wins.
        skin->datas = {{"hero", StateResRef::Object::Of(enemySkin)},
                       {"hero", StateResRef::Object::Of(heroSkin)},
                       {"enemy", StateResRef::Object::Of(enemySkin)}};
        engine::SceneObject* other = engine::SceneObject::Create("Other", object);
        auto* otherRenderer = other->AddComponent<engine::SpriteRenderer>();
        otherRenderer->SetSharedMaterial(original);
        auto* otherRef = other->AddComponent<StateResRef>();
        otherRef->stateTag = "Weapon";  // not a skin: left alone
        otherRef->datas = {{"hero", StateResRef::Object::Of(heroSkin)}, {"enemy", StateResRef::Object::Of(enemySkin)}};
        HeroBase* unit = object->AddComponent<HeroBase>();
        auto data = unittest::MakeHeroData({});
        unit->InitData(data, std::make_unique<BattleHero>(data, std::vector<EquipmentData>{}, std::vector<Skill>{}),
                       camp, BattleHeroType::Hero);
        EXPECT_EQ(renderer->SharedMaterial(), camp == BattleHeroCamp::Enemy ? enemySkin : heroSkin);
        EXPECT_EQ(otherRenderer->SharedMaterial(), original);
    }
}

// Runs without the fixture, so it resets the engine itself before and after.
TEST(StateResRefTest, GetHandsOutTheLaterEntryOfANameAndLogsATypeMismatch) {
    engine::Engine::Reset();
    auto first = engine::Material::Create("first");
    auto second = engine::Material::Create("second");
    auto* ref = engine::SceneObject::Create("Part")->AddComponent<StateResRef>();
    ref->datas = {{"skin", StateResRef::Object::Of(first)},
                  {"skin", StateResRef::Object::Of(second)},
                  {"count", StateResRef::Object::Of(std::make_shared<int>(3))}};
    EXPECT_EQ(ref->Get<engine::Material>("skin"), second);
    EXPECT_EQ(ref->Get<engine::Material>("nothing"), nullptr);
    EXPECT_EQ(*ref->Get<int>("count"), 3);
    engine::LogCapture log;
    // The name exists but holds an int, so Get returns null just as for an unknown name; the error
    // log is what tells the two apart. The message names the wanted type first, then the one
    // found.
    EXPECT_EQ(ref->Get<engine::Material>("count"), nullptr);
    EXPECT_TRUE(log.Contains("StateResRef Get 类型错误，想要Material,拿到的却是int", engine::LogLevel::Error));
    engine::Engine::Reset();
}

}  // namespace
