// The units' status bars as a player sees them, by pixels of a headless frame drawn the way the game
// draws its screenshots: before the fight each unit shows its level label; after the battle has started,
// an own and an enemy unit just hit show their HP bars in their side's fill colour above them, nothing of
// the kind shows before the hits, and no unit part outside the status bar draws a bar any more.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/camera/GameCamera.h"
#include "battle/combat/AttackInfo.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "content/BattleContent.h"
#include "content/BattleSceneTemplate.h"
#include "content/HeroTemplates.h"
#include "content/battle/UnitStatusBarParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FrameDrawing.h"
#include "skills/bars/HeroStateSlider.h"
#include "skills/bars/HeroStatusBar.h"
#include "tests/content/BattlePicture.h"
#include "tests/battle/unit/UnitTestScene.h"
#include "tests/content/UnitBarSprites.h"

namespace {

using battlepicture::Draw;
using battlepicture::Frame;
using battlepicture::Near;
using battlepicture::PixelOf;

const glm::ivec3 OWN_FILL{80, 200, 80};   // the sprites of the fill, as generated
const glm::ivec3 ENEMY_FILL{220, 60, 50};
const glm::ivec3 LEVEL_TEXT{255, 242, 153};  // UnitStatusBarParts' label colour

class UnitStatusBarView : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        engine::Engine::SetFixedStep(true, 1.f / 60.f);
        engine::TweenManager::AttachToEngine();
        engine::Screen::SetSize(540, 960);
        ASSERT_TRUE(engine::SdlFonts::Init());
        engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());
        ASSERT_TRUE(BattleContent::Register());
        engine::LogCapture quiet;  // no game database here: the conductor finds no line-up
        ASSERT_NE(engine::SceneObject::Instantiate(BattleSceneTemplate::PATH), nullptr);
        engine::Engine::Tick(0.f);
        ASSERT_NE(GameCamera::main.Get(), nullptr);
    }
    void TearDown() override {
        engine::Navigation::ClearWorld();
        engine::ProcessState::ResetAll();
        engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT);
        engine::TextMetrics::Set(nullptr);
        engine::SdlFonts::Shutdown();
    }

    static HeroBase* Place(int heroId, BattleHeroCamp camp, int slot) {
        auto data = unittest::MakeHeroData({}, heroId);
        engine::SceneObject* object = engine::SceneObject::Instantiate(HeroTemplates::PathOf(heroId));
        if (object == nullptr) return nullptr;
        object->GetTransform().SetPosition(BattleSceneTemplate::SlotPosition(camp, slot));
        auto* unit = object->GetComponent<HeroBase>();
        unit->InitData(data, std::make_unique<BattleHero>(data, std::vector<EquipmentData>{}, std::vector<Skill>{}), camp,
                       BattleHeroType::Hero);
        return unit;
    }

    // Pixels of the colour in a box of `half` pixels around the centre of the unit's HP bar.
    static int FillPixels(const Frame& frame, HeroBase* unit, glm::ivec3 colour, int half = 12) {
        auto* bar = static_cast<Bars::HeroStatusBar*>(unit->heroStatusBar.Get());
        auto centre = PixelOf(bar->hpSlider->GetTransform().Position());
        EXPECT_TRUE(centre.has_value()) << "the bar is off screen";
        if (!centre) return 0;
        int n = 0;
        for (int y = std::max(0, centre->y - half); y < std::min(frame.height, centre->y + half); ++y) {
            for (int x = std::max(0, centre->x - half); x < std::min(frame.width, centre->x + half); ++x) {
                n += Near(frame.At(x, y), colour);
            }
        }
        return n;
    }
};

TEST_F(UnitStatusBarView, UnitsJustHitShowTheirSidesHpFillAboveThemAndNoOtherBar) {
    HeroBase* own = Place(34, BattleHeroCamp::Self, 4);
    HeroBase* enemy = Place(34, BattleHeroCamp::Enemy, 4);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(enemy, nullptr);
    engine::Engine::Tick(0.f);
    {
        // Before the fight: the level label over each unit, in the label's colour.
        const Frame formation = Draw();
        for (HeroBase* unit : {own, enemy}) {
            auto* bar = static_cast<Bars::HeroStatusBar*>(unit->heroStatusBar.Get());
            auto at = PixelOf(bar->levelContainer->GetTransform().Position());
            ASSERT_TRUE(at.has_value());
            int n = 0;
            for (int y = std::max(0, at->y - 10); y < std::min(formation.height, at->y + 10); ++y) {
                for (int x = std::max(0, at->x - 25); x < std::min(formation.width, at->x + 25); ++x) {
                    n += Near(formation.At(x, y), LEVEL_TEXT);
                }
            }
            EXPECT_GT(n, 10) << "the level label's text";
        }
    }
    for (int i = 0; i < 40; ++i) engine::Engine::Tick(0.f);  // the first level starts by itself 0.5 s in

    // The only bar sprites of a unit are its status bar's.
    for (HeroBase* unit : {own, enemy}) ExpectBarSpritesOnlyInTheStatusBar(*unit);

    const Frame before = Draw();
    ASSERT_GT(before.width, 0);
    const int ownBefore = FillPixels(before, own, OWN_FILL);
    const int enemyBefore = FillPixels(before, enemy, ENEMY_FILL);
    EXPECT_LT(ownBefore, 5) << "no HP fill before a hit";
    EXPECT_LT(enemyBefore, 5) << "no HP fill before a hit";

    own->Injured(AttackInfo{}, DamageResult{false, 25.f});
    enemy->Injured(AttackInfo{}, DamageResult{false, 25.f});
    for (int i = 0; i < 70; ++i) engine::Engine::Tick(0.f);  // the damage numbers rise and go; the bars stay
    const Frame hit = Draw();
    EXPECT_GT(FillPixels(hit, own, OWN_FILL), ownBefore + 20) << "the own unit's green fill";
    EXPECT_GT(FillPixels(hit, enemy, ENEMY_FILL), enemyBefore + 20) << "the enemy's red fill";
    EXPECT_LT(FillPixels(hit, own, ENEMY_FILL), 5) << "no enemy colour on the own bar";
    EXPECT_LT(FillPixels(hit, enemy, OWN_FILL), 5) << "no own colour on the enemy bar";

    for (int i = 0; i < 300; ++i) engine::Engine::Tick(0.f);  // 5 s after the hits
    const Frame later = Draw();
    EXPECT_LT(FillPixels(later, own, OWN_FILL), 5) << "hidden again";
    EXPECT_LT(FillPixels(later, enemy, ENEMY_FILL), 5) << "hidden again";
}

}  // namespace
