// Energy, automatic enemy casts, main-skill release and the release reaction.

#include "battle/unit/HeroBase.h"

#include <gtest/gtest.h>

#include "battle/camera/GameCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/events/AppEvent.h"
#include "foundation/events/MultiValue.h"
#include "battle/services/SkillPerformer.h"
#include "tests/battle/unit/UnitTestScene.h"

namespace {

using unittest::UnitStats;

class HeroBaseEnergyTest : public unittest::UnitScene {
protected:
    // Every HERO_RELEASE_SKILL sent: (releasing unit, skill number).
    void ListenForReleases() {
        // Call this before the release under test; events sent earlier are not recorded.
        Reg::EventDispatcher.AddEventListener(
            AppEventType::HERO_RELEASE_SKILL, EventListener::FromFunction([this](AppEvent& evt) {
                const auto payload = evt.GetValue<MultiValue<HeroBase*, int>>();
                releases.emplace_back(payload.v1, payload.v2);
            }),
            -1);
    }
    std::vector<std::pair<HeroBase*, int>> releases;
};

TEST_F(HeroBaseEnergyTest, StartingEnergyByChapterAndLevel) {
    struct Row {
        int chapter, level, expected;
    };
    // The values are shares of a maximum of 1000: chapter 1 gives 70 percent through level 3 and
    // 60 percent from level 4, chapter 2 gives 30 percent, and chapters 3 and 9 give nothing.
    const Row rows[] = {{1, 1, 700}, {1, 3, 700}, {1, 4, 600}, {1, 30, 600},
                        {2, 1, 300}, {2, 17, 300}, {3, 1, 0},  {9, 40, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "chapter " << row.chapter << " level " << row.level);
        BattleProgress::SetOverride(AccountProgress{row.level, row.chapter, row.level});
        HeroBase* unit = MakeUnit("A", {0, 0, 0}, {}, BattleHeroCamp::Self);
        EXPECT_EQ(unit->battleHero->Energy, 0);  // until the board slot asks
        unit->InitEnergy();
        EXPECT_EQ(unit->battleHero->Energy, row.expected);
    }
    // The share is taken of the maximum passed in: 1500 x 0.7 = 1050.
    EXPECT_EQ(HeroBase::StartingEnergy(1, 2, 1500), 1050);
}

TEST_F(HeroBaseEnergyTest, EnergyStopsAtItsCeilingAndTheBarHearsEachGain) {
    HeroBase* unit = MakeUnit("A", {0, 0, 0}, {}, BattleHeroCamp::Self);
    // 950 + 100 would be 1050 and is cut to 1000, yet the bar is told the full 100 and not the 50
    // that fitted.
    unit->battleHero->Energy = 950;
    unit->AddEnergy(100);
    EXPECT_EQ(unit->battleHero->Energy, 1000);
    EXPECT_FLOAT_EQ(BarOf(unit)->energyChange, 100.f);
    // An own unit at full energy never casts by itself.
    unit->AddEnergy(0);
    // The loop point is where a waiting enemy casts, so raising it on an own unit shows that the
    // camp decides, not the energy.
    unit->OnAttackLoopPoint();
    EXPECT_EQ(unit->battleHero->Energy, 1000);
    EXPECT_EQ(AnimOf(unit)->Count("ReleaseSkill1"), 0);
}

TEST_F(HeroBaseEnergyTest, AFullEnemyCastsAtOnceUnlessFrozenThenAtItsNextLoopPoint) {
    HeroBase* hero = MakeUnit("Hero", {0, 0, 0}, {}, BattleHeroCamp::Self);
    HeroBase* enemy = MakeUnit("Enemy", {3, 0, 0}, {}, BattleHeroCamp::Enemy);
    ListenForReleases();
    enemy->enemy = hero;
    // 900 plus the 100 for the hit reaches 1000, so the cast starts inside Attack and takes the
    // energy to 0. The hero drops to 600 HP and survives, so no kill energy is mixed into the sum.
    enemy->battleHero->Energy = 900;
    enemy->Attack(enemy->GetCommonAttackInfo());
    EXPECT_EQ(AnimOf(enemy)->Count("ReleaseSkill1"), 1);
    EXPECT_EQ(enemy->battleHero->Energy, 0);
    // The bar adds up what it is told: +100 for the hit, then -1000 for the cast.
    EXPECT_FLOAT_EQ(BarOf(enemy)->energyChange, 100.f - 1000.f);
    ASSERT_TRUE(enemy->releaseSkillParameter.has_value());
    // An automatic cast has no aim from a player, so it takes the current enemy's position as its
    // operation point.
    EXPECT_EQ(enemy->releaseSkillParameter->operationPoint, hero->GetTransform().Position());
    EXPECT_TRUE(releases.empty());  // an enemy's release is not announced

    enemy->battleHero->Energy = 900;
    enemy->Freeze();
    enemy->Attack(enemy->GetCommonAttackInfo());
    EXPECT_EQ(enemy->battleHero->Energy, 1000);
    EXPECT_EQ(AnimOf(enemy)->Count("ReleaseSkill1"), 1);  // frozen: waits
    // The stagger is set before the freeze is lifted, so one blocker replaces the other with no
    // free moment in between. The energy stays full while the unit is blocked and each loop point
    // tries again, so the cast is delayed and not lost.
    enemy->rigid = true;
    enemy->UnFreeze();
    enemy->OnAttackLoopPoint();
    EXPECT_EQ(AnimOf(enemy)->Count("ReleaseSkill1"), 1);  // staggered: still waits
    enemy->rigid = false;
    enemy->OnAttackLoopPoint();
    EXPECT_EQ(AnimOf(enemy)->Count("ReleaseSkill1"), 2);
    EXPECT_EQ(enemy->battleHero->Energy, 0);
}

TEST_F(HeroBaseEnergyTest, KillEnergyAfterTheBattleEndedCastsNothing) {
    UnitStats strong;
    strong.atk = 100000.f;
    HeroBase* enemy = MakeUnit("Enemy", {0, 0, 0}, strong, BattleHeroCamp::Enemy);
    HeroBase* lastHero = MakeUnit("LastHero", {3, 0, 0}, {}, BattleHeroCamp::Self);
    field.endOnWipe = true;
    enemy->enemy = lastHero;
    enemy->battleHero->Energy = 800;
    // 800 + 200 + 100 = 1100, cut to 1000. The order matters: the enemy is already in End when the
    // energy arrives, and without a check of the state the full bar would start a cast over the
    // win animation.
    enemy->Attack(enemy->GetCommonAttackInfo());  // the kill ends the battle, then 200 + 100 arrive
    EXPECT_EQ(enemy->State(), ERoleState::End);
    EXPECT_EQ(enemy->battleHero->Energy, 1000);
    EXPECT_EQ(AnimOf(enemy)->Count("ReleaseSkill1"), 0);
    EXPECT_EQ(AnimOf(enemy)->Count("Win"), 1);
}

TEST_F(HeroBaseEnergyTest, UnitsThatMayNotRelease) {
    struct Row {
        const char* name;
        BattleHeroType type;
        bool rigid;
        // This becomes the animation speed; 0 is what marks a unit as frozen in the rows below.
        float speed;
        bool isAuto;
        bool allowed;
    };
    // Being frozen blocks an automatic release but not one by hand, while being rigid blocks the
    // one by hand too. Soldiers and clones are refused; idle fighters are not.
    const Row rows[] = {
        {"hero", BattleHeroType::Hero, false, 1.f, true, true},
        {"rigid", BattleHeroType::Hero, true, 1.f, false, false},
        {"frozen, automatic", BattleHeroType::Hero, false, 0.f, true, false},
        {"frozen, by hand", BattleHeroType::Hero, false, 0.f, false, true},
        {"soldier", BattleHeroType::Soldier, false, 1.f, true, false},
        {"clone", BattleHeroType::CloneMan, false, 1.f, true, false},
        {"idle fighter", BattleHeroType::IdleHero, false, 1.f, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroBase* unit = MakeUnit(row.name, {0, 0, 0}, {}, BattleHeroCamp::Self, row.type);
        unit->rigid = row.rigid;
        AnimOf(unit)->speed = row.speed;
        EXPECT_EQ(unit->CanReleaseSkill(row.isAuto), row.allowed);
        // Skill 2 is used because skill 1 requested by hand returns true without playing anything,
        // which would break the match between the result and the animation count.
        EXPECT_EQ(unit->ReleaseSkillById(2, row.isAuto, nullptr), row.allowed);
        EXPECT_EQ(AnimOf(unit)->Count("ReleaseSkill2"), row.allowed ? 1 : 0);
    }
}

TEST_F(HeroBaseEnergyTest, OwnReleaseIsAnnouncedAndTheSceneLightComesBack) {
    HeroBase* hero = MakeUnit("Hero", {0, 0, 0}, {}, BattleHeroCamp::Self);
    HeroBase* other = MakeUnit("Other", {2, 0, 0}, {}, BattleHeroCamp::Self);
    HeroBase* target = MakeUnit("Target", {6, 0, 0}, {}, BattleHeroCamp::Enemy);
    engine::SceneObject* cameraObject = engine::SceneObject::Create("Camera");
    cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor({0.5f, 0.25f, 1.f, 1.f});
    const glm::vec4 ambient = engine::RenderSettings::AmbientSkyColor();
    ListenForReleases();

    hero->enemy = target;
    hero->battleHero->Energy = 1000;
    // A request by hand for skill 1 is the aiming path's job: nothing happens here.
    EXPECT_TRUE(hero->ReleaseSkillById(1, false, nullptr));
    // The energy is still full: true says that the release is allowed, not that it has happened.
    EXPECT_EQ(hero->battleHero->Energy, 1000);
    EXPECT_TRUE(hero->ReleaseSkillById(1, true, nullptr));
    EXPECT_EQ(hero->battleHero->Energy, 0);
    // One entry after two requests means that the one by hand was not announced either.
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0], std::make_pair(hero, 1));
    EXPECT_EQ(AnimOf(hero)->Count("ReleaseSkill1"), 1);
    EXPECT_EQ(AnimOf(other)->Count("ReleaseSkill1"), 0);
    // The base reaction dims and restores in the same call.
    EXPECT_EQ(engine::RenderSettings::AmbientSkyColor(), ambient);
    EXPECT_NEAR(camera->BackgroundColor().r, 0.5f, 1e-6f);
    EXPECT_NEAR(camera->BackgroundColor().g, 0.25f, 1e-6f);
}

TEST_F(HeroBaseEnergyTest, AmbientKeywordOnlyOnTheLightHandlingShader) {
    HeroBase* hero = MakeUnit("Hero", {0, 0, 0}, {}, BattleHeroCamp::Self);
    auto* lit = engine::SceneObject::Create("Lit", hero->GetSceneObject())->AddComponent<engine::SpriteRenderer>();
    lit->SetSharedMaterial(engine::Material::Create("body", "Unlit/TextureForLight"));
    auto* plain = engine::SceneObject::Create("Plain", hero->GetSceneObject())->AddComponent<engine::SpriteRenderer>();
    plain->SetSharedMaterial(engine::Material::Create("shadow", "Standard"));
    // Switching it off first gives a known start, so the later check shows that the call turned it
    // on. Both renderers sit on child objects, so the unit has to look through its children and
    // choose by shader.
    hero->HandleAmbient(false);
    EXPECT_FALSE(lit->SharedMaterial()->IsKeywordEnabled("_Handle_Ambient"));
    hero->HandleAmbient(true);
    EXPECT_TRUE(lit->SharedMaterial()->IsKeywordEnabled("_Handle_Ambient"));
    EXPECT_FALSE(plain->SharedMaterial()->IsKeywordEnabled("_Handle_Ambient"));
    // A release switches it off and on again within the call.
    hero->battleHero->Energy = 1000;
    hero->ReleaseMainSkill(nullptr);
    EXPECT_TRUE(lit->SharedMaterial()->IsKeywordEnabled("_Handle_Ambient"));
}

TEST_F(HeroBaseEnergyTest, AimedReleaseFacesTheAimAndPicksTheNearestLivingSelection) {
    HeroBase* hero = MakeUnit("Hero", {0, 0, 0}, {}, BattleHeroCamp::Self);
    HeroBase* near = MakeUnit("Near", {0, 0, 4}, {}, BattleHeroCamp::Enemy);
    HeroBase* far = MakeUnit("Far", {0, 0, 9}, {}, BattleHeroCamp::Enemy);
    HeroBase* current = MakeUnit("Current", {-5, 0, 0}, {}, BattleHeroCamp::Enemy);
    hero->enemy = current;

    ReleaseSkillParameter aim;
    aim.operationPoint = {0, 0, 8};
    aim.operationDirection = {0, 0, 1};
    // Far is listed first and is 1 from the aim point at z = 8, while Near is 4 from it. Near is
    // still picked, because the distance is measured from the hero: 4 against 9.
    aim.selectedItems = std::vector<engine::Ref<HeroBase>>{far, near};
    // The hero has no energy here and still takes the new target and facing, so ReleaseMainSkill
    // does not itself insist on a full bar.
    hero->ReleaseMainSkill(&aim);
    EXPECT_EQ(hero->enemy.Get(), near);
    EXPECT_NEAR(hero->GetTransform().Forward().z, 1.f, 1e-5f);

    hero->enemy = current;
    // No frame runs before the next release, so the picked units count as dead from the moment
    // they are destroyed, not from when their memory goes.
    engine::SceneObject::Destroy(near->GetSceneObject());
    engine::SceneObject::Destroy(far->GetSceneObject());
    hero->ReleaseMainSkill(&aim);
    EXPECT_EQ(hero->enemy.Get(), current);  // all picked units died: the target stays
    ASSERT_TRUE(hero->releaseSkillParameter.has_value());
    ASSERT_TRUE(hero->releaseSkillParameter->selectedItems.has_value());
    EXPECT_TRUE(hero->releaseSkillParameter->selectedItems->empty());
    ASSERT_TRUE(aim.selectedItems.has_value());
    EXPECT_TRUE(aim.selectedItems->empty()) << "the dead are pruned from the caller's own selection";
}

// Sees the scene while the release is dimmed (the base undoes it within the same call).
class DimWatcher : public HeroBase {
public:
    // The colours are read before the base is called, because the base puts them back; afterwards
    // there would be nothing left to see.
    void ReleaseSkillEnd(bool self) override {
        if (self) {
            if (engine::Camera* battle = GameCamera::main.Get()) battleDuring = battle->BackgroundColor();
            if (ui) uiDuring = ui->BackgroundColor();
        }
        HeroBase::ReleaseSkillEnd(self);
    }
    engine::Camera* ui = nullptr;
    // No colour has a component of -1, so a hook that did not run, or a camera that was not found,
    // shows up as a failed check.
    glm::vec4 battleDuring{-1.f};
    glm::vec4 uiDuring{-1.f};
};

TEST_F(HeroBaseEnergyTest, ReleaseDimsTheBattleCameraNotWhicheverCameraIsMain) {
    DimWatcher* hero = MakeUnit<DimWatcher>("Hero", {0, 0, 0}, {}, BattleHeroCamp::Self);
    auto* battle = engine::SceneObject::Create("BattleCamera")->AddComponent<engine::Camera>();
    battle->SetBackgroundColor({0.5f, 0.5f, 0.5f, 1.f});
    engine::SceneObject* uiObject = engine::SceneObject::Create("UICamera");
    uiObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);  // tagged main, but not the battle's
    auto* ui = uiObject->AddComponent<engine::Camera>();
    ui->SetBackgroundColor({1.f, 1.f, 1.f, 1.f});
    hero->ui = ui;
    GameCamera::main = battle;
    ListenForReleases();
    hero->battleHero->Energy = 1000;
    hero->ReleaseMainSkill(nullptr);
    // This static outlives the test, so it is reset before the checks and no later test finds a
    // camera from this scene.
    GameCamera::main = nullptr;
    // The colour is multiplied, not reduced by a fixed amount: 0.5 x 0.4 = 0.2.
    EXPECT_NEAR(hero->battleDuring.r, 0.2f, 1e-6f) << "the battle camera is dimmed by 0.4";
    EXPECT_EQ(hero->uiDuring, glm::vec4(1.f)) << "another main camera is left alone";
    EXPECT_NEAR(battle->BackgroundColor().r, 0.5f, 1e-6f);
}

TEST_F(HeroBaseEnergyTest, SoldierHeroesReleaseNoMainSkillOfTheirOwn) {
    UnitStats stats;
    stats.rowType = HeroType::Solider;
    HeroBase* unit = MakeUnit("SoldierHero", {0, 0, 0}, stats, BattleHeroCamp::Self);
    ListenForReleases();
    // The bar is full, so a refusal cannot come from lack of energy, and a value still at 1000
    // shows that nothing was spent.
    unit->battleHero->Energy = 1000;
    unit->ReleaseMainSkill(nullptr);
    EXPECT_EQ(unit->battleHero->Energy, 1000);
    EXPECT_TRUE(releases.empty());
}

// Reaches the protected performer set-up a hero class would call.
class PerformerUnit : public HeroBase {
public:
    using HeroBase::CreateSkillPerformerBySkillId;
};

TEST_F(HeroBaseEnergyTest, SecondarySkillPerformersKeepTheirOwnRow) {
    PerformerUnit* hero = MakeUnit<PerformerUnit>("Hero", {0, 0, 0}, {}, BattleHeroCamp::Self);
    Skill first;
    first.SkillNum = 1;
    Skill second;
    second.SkillNum = 2;
    second.CD = 4.f;
    hero->battleHero->skills = {first, second};
    // The index counts from 0 and skill numbers from 1, so index 1 holds skill 2.
    // CreateSkillPerformerBySkillId below goes by the skill number instead.
    EXPECT_EQ(hero->GetHeroSkillByIndex(1)->SkillNum, 2);
    EXPECT_EQ(hero->GetHeroSkillByIndex(2), nullptr);
    EXPECT_EQ(hero->GetHeroSkillByIndex(-1), nullptr);

    hero->CreateSkillPerformerBySkillId(2);
    hero->CreateSkillPerformerBySkillId(3);  // no row for skill 3: no performer
    ASSERT_EQ(hero->skillPerformerQueue.size(), 1u);
    // A new sheet (an upgrade on the board) leaves the performer with a valid row.
    auto data = unittest::MakeHeroData({});
    // Replacing the sheet destroys the old one with its skill list, and the new one has no skills
    // at all. The CD of 4 can then come only from a copy kept by the performer; a pointer into the
    // old list would dangle.
    hero->battleHero = std::make_unique<BattleHero>(data, std::vector<EquipmentData>{}, std::vector<Skill>{});
    EXPECT_FLOAT_EQ(hero->skillPerformerQueue[0]->GetSkill().CD, 4.f);
    // A frame and a loop point are run on the unit with its new sheet, so that any use of the old
    // skill rows would show here.
    Frames(1);
    hero->OnAttackLoopPoint();
}

}  // namespace
