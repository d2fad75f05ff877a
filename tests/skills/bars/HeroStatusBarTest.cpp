// A unit's status bar frame by frame at 1/60 s, driven through the unit as the battle drives it: set-up
// (hidden bars, level label, HP fill by side, faction icon), the 5 s of game time the bars stay after the
// last HP change, the level label at the approach, the energy bar, the fade at death, a changed maximum
// HP, and the turn to the battle camera.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/camera/GameCamera.h"
#include "battle/combat/AttackInfo.h"
#include "battle/combat/DamageResult.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "foundation/game/GameHelper.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/battle/unit/UnitTestScene.h"
#include "tests/skills/bars/BarsTestScene.h"

namespace {

using barscene::Share;

class FactionSprites : public IHeroSpriteSource {
public:
    Sprite GetFactionSprite(int faction) override {
        return std::make_shared<const SharedSprite>(SharedSprite{"Sprites/Factions/" + std::to_string(faction)});
    }
};

class HeroStatusBarTest : public unittest::UnitScene {
protected:
    void SetUp() override {
        unittest::UnitScene::SetUp();
        engine::TweenManager::AttachToEngine();
        engine::Services::InstallBorrowed<IHeroSpriteSource>(&sprites);
        unit = Make(BattleHeroCamp::Self);
        bar = BarOf(unit);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.f);
        GameCamera::main.Reset();
        engine::Services::Uninstall<IHeroSpriteSource>();
        unittest::UnitScene::TearDown();
    }

    // A unit of 100 HP, level 12 of the Orc faction, with 20 of 100 energy and the status bar.
    HeroBase* Make(BattleHeroCamp camp) {
        engine::SceneObject* object = engine::SceneObject::Create("Unit");
        object->AddComponent<engine::NavMeshAgent>();
        engine::SceneObject::Create("Model", object)->AddComponent<unittest::FakeHeroAnim>();
        Bars::HeroStatusBar* made = barscene::MakeBar(*object);
        auto* hero = object->AddComponent<HeroBase>();
        hero->heroStatusBar = made;
        unittest::UnitStats stats;
        stats.hp = 100.f;
        auto data = unittest::MakeHeroData(stats, 7, 12);
        data->Hero->Faction = Faction::Orc;
        hero->InitData(data, std::make_unique<BattleHero>(data, std::vector<EquipmentData>{}, std::vector<Skill>{}), camp,
                       BattleHeroType::Hero);
        hero->battleHero->Hp = hero->battleHero->MaxHp = 100.f;  // the level's growth left out
        hero->battleHero->SetEnergyMax(100);
        hero->battleHero->Energy = 20;
        made->Init(data.get(), hero->battleHero.get(), camp == BattleHeroCamp::Enemy, 12.f);  // with the energy above
        engine::Engine::Tick(unittest::STEP);
        return hero;
    }
    static Bars::HeroStatusBar* BarOf(HeroBase* u) { return static_cast<Bars::HeroStatusBar*>(u->heroStatusBar.Get()); }
    bool Shown() const {
        const bool hp = bar->hpSlider->GetSceneObject()->ActiveSelf();
        EXPECT_EQ(hp, bar->energySlider->GetSceneObject()->ActiveSelf()) << "both bars show and hide together";
        return hp;
    }
    void Hit(float damage) {
        engine::LogCapture quiet;  // no effect cache here for the damage number
        unit->Injured(AttackInfo{}, DamageResult{false, damage});
    }

    FactionSprites sprites;
    HeroBase* unit = nullptr;
    Bars::HeroStatusBar* bar = nullptr;
};

TEST_F(HeroStatusBarTest, SetUpShowsTheLevelLabelAndFactionWithBothBarsHidden) {
    EXPECT_TRUE(bar->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(bar->levelContainer->ActiveSelf());
    EXPECT_EQ(bar->lvText->GetText(), "Lv.12");
    EXPECT_EQ(bar->factionRenderer->Sprite(), "Sprites/Factions/" + std::to_string(static_cast<int>(Faction::Orc)));
    EXPECT_FLOAT_EQ(bar->hpSlider->currentValue, 100.f);
    EXPECT_FLOAT_EQ(bar->hpSlider->maxValue, 100.f);
    EXPECT_FLOAT_EQ(bar->energySlider->currentValue, 20.f);
    EXPECT_FLOAT_EQ(bar->energySlider->maxValue, 100.f);
    struct Row {
        BattleHeroCamp camp;
        const char* fill;
    };
    for (const Row& row : {Row{BattleHeroCamp::Self, barscene::OWN_FILL}, Row{BattleHeroCamp::Enemy, barscene::ENEMY_FILL}}) {
        SCOPED_TRACE(row.fill);
        HeroBase* other = Make(row.camp);
        EXPECT_EQ(BarOf(other)->hpSlider->spriteRenderer->Sprite(), row.fill);
    }
}

TEST_F(HeroStatusBarTest, LevelTextsAreWholeNumbersUnlessTheLevelIsNot) {
    EXPECT_EQ(Bars::HeroStatusBar::LevelText(1.f), "Lv.1");
    EXPECT_EQ(Bars::HeroStatusBar::LevelText(120.f), "Lv.120");
    EXPECT_EQ(Bars::HeroStatusBar::LevelText(2.5f), "Lv.2.5");
}

TEST_F(HeroStatusBarTest, TwoHitsTwoSecondsApartKeepTheBarsFiveSecondsAfterTheSecond) {
    Hit(10.f);
    EXPECT_TRUE(Shown()) << "shown by the hit itself";
    Frames(120);  // 2 s
    Hit(10.f);
    for (int frame = 1; frame <= 299; ++frame) {  // until one frame before 5 s after the second hit
        Frames(1);
        if (!Shown()) {
            ADD_FAILURE() << "hidden " << frame << " frames after the second hit";
            break;
        }
    }
    Frames(2);
    EXPECT_FALSE(Shown()) << "hidden 5 s after the last change";
    EXPECT_FLOAT_EQ(bar->hpSlider->currentValue, 80.f);
}

TEST_F(HeroStatusBarTest, WithTheTimeScaleAtZeroTheBarsStayUntilTheBattleRunsAgain) {
    Hit(10.f);
    Frames(60);
    engine::Time::SetTimeScale(0.f);
    Frames(600);  // 10 s of real frames
    EXPECT_TRUE(Shown());
    engine::Time::SetTimeScale(1.f);
    Frames(230);  // 4 s 50 of game time in all
    EXPECT_TRUE(Shown());
    Frames(15);
    EXPECT_FALSE(Shown());
}

TEST_F(HeroStatusBarTest, AHealAboveTheMaximumShowsAFullBar) {
    Hit(30.f);
    Frames(100);
    unit->AddHP(50);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(bar->hpSlider->currentValue, 100.f);
    EXPECT_NEAR(Share(bar->hpSlider->spriteRenderer.Get()), 1.f, 1e-5f);
}

// The bar follows the unit's ceiling: a raised maximum (a skill's AddMaxHP, an HP buff that also
// rescales the HP) is shown against the new maximum, and a hit after it is a share of the new one.
TEST_F(HeroStatusBarTest, ARaisedMaximumReachesTheBarBeforeTheNextHit) {
    unit->AddMaxHP(100);  // 100 of 200
    Frames(1);
    EXPECT_FLOAT_EQ(bar->hpSlider->maxValue, 200.f);
    EXPECT_NEAR(Share(bar->hpSlider->spriteRenderer.Get()), 0.5f, 1e-5f);
    EXPECT_FALSE(Shown()) << "a new ceiling is no HP change";
    Hit(30.f);
    EXPECT_NEAR(Share(bar->hpSlider->spriteRenderer.Get()), 0.35f, 1e-5f) << "70 of 200";

    BattleHero& sheet = *unit->battleHero;  // as an HP buff changes the sheet
    sheet.MaxHp = 100.f;
    sheet.Hp = 35.f;
    Frames(1);
    EXPECT_FLOAT_EQ(bar->hpSlider->maxValue, 100.f);
    EXPECT_FLOAT_EQ(bar->hpSlider->currentValue, 35.f);
    Hit(5.f);
    EXPECT_NEAR(Share(bar->hpSlider->spriteRenderer.Get()), 0.3f, 1e-5f);
}

TEST_F(HeroStatusBarTest, EnergyMovesItsBarWithoutShowingIt) {
    unit->AddEnergy(30);
    EXPECT_FLOAT_EQ(bar->energySlider->currentValue, 50.f);
    EXPECT_FALSE(Shown());
    unit->ReduceEnergy(100.f);
    EXPECT_FLOAT_EQ(bar->energySlider->currentValue, 0.f);
    EXPECT_NEAR(Share(bar->energySlider->spriteRenderer.Get()), 0.f, 1e-5f);
}

TEST_F(HeroStatusBarTest, TheLevelLabelGoesAtTheApproachAndHideFadesBothBars) {
    bar->HideLevelInfo();
    EXPECT_FALSE(bar->levelContainer->ActiveSelf());
    Hit(10.f);
    bar->Hide();  // as the unit's death calls it
    Frames(60);
    for (const auto& slider : {bar->hpSlider, bar->energySlider}) {
        EXPECT_FLOAT_EQ(slider->deepRenderer ? slider->deepRenderer->Color().a : 0.f, 0.f);
        EXPECT_FLOAT_EQ(slider->spriteRenderer->Color().a, 0.f);
        EXPECT_FLOAT_EQ(slider->bgSpriteRenderer->Color().a, 0.f);
    }
}

TEST_F(HeroStatusBarTest, AHiddenBarTakesNoChangeOfVisibility) {
    bar->GetSceneObject()->SetActive(false);
    Hit(10.f);
    bar->GetSceneObject()->SetActive(true);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(bar->hpSlider->currentValue, 90.f) << "the value still follows";
}

TEST_F(HeroStatusBarTest, TheBarTurnsToTheBattleCameraEveryFrame) {
    engine::SceneObject* eye = engine::SceneObject::Create("Camera");
    GameCamera::main = engine::Ref<engine::Camera>(eye->AddComponent<engine::Camera>());
    eye->GetTransform().SetEulerAngles(glm::vec3(43.f, 90.f, 0.f));
    Frames(1);
    const glm::quat want = eye->GetTransform().Rotation();
    EXPECT_NEAR(std::fabs(glm::dot(bar->GetTransform().Rotation(), want)), 1.f, 1e-5f);
    eye->GetTransform().SetEulerAngles(glm::vec3(30.f, 45.f, 0.f));
    Frames(1);
    EXPECT_NEAR(std::fabs(glm::dot(bar->GetTransform().Rotation(), eye->GetTransform().Rotation())), 1.f, 1e-5f);
}

}  // namespace
