// What a player sees of a battle, checked by pixels of a headless frame drawn the way the game draws
// its screenshots: the slot rings of both boards on the field, and the number of a hit over the unit.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/camera/GameCamera.h"
#include "battle/combat/AttackInfo.h"
#include "battle/effects/GameEffectManager.h"
#include "battle/effects/SceneRoot.h"
#include "battle/manager/BattleManager.h"
#include "battle/services/HeroStatusBar.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "content/BattleContent.h"
#include "content/BattleContentEffects.h"
#include "content/BattleSceneTemplate.h"
#include "content/HeroTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/FrameDrawing.h"
#include "tests/content/BattlePicture.h"
#include "tests/battle/unit/UnitTestScene.h"

namespace {

using battlepicture::Draw;
using battlepicture::Frame;
using battlepicture::PixelOf;

class BattleView : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        engine::Engine::SetFixedStep(true, 1.f / 60.f);
        engine::TweenManager::AttachToEngine();
        engine::Screen::SetSize(540, 960);
        ASSERT_TRUE(engine::SdlFonts::Init());  // as the game does before it draws
        engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());
        ASSERT_TRUE(BattleContent::Register());
        engine::LogCapture quiet;  // no game database here: the conductor finds no line-up
        scene = engine::SceneObject::Instantiate(BattleSceneTemplate::PATH);
        ASSERT_NE(scene, nullptr);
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

    template <class Test>
    static int Count(const Frame& frame, glm::ivec2 centre, int half, Test test) {
        int n = 0;
        for (int y = std::max(0, centre.y - half); y < std::min(frame.height, centre.y + half); ++y) {
            for (int x = std::max(0, centre.x - half); x < std::min(frame.width, centre.x + half); ++x) n += test(frame.At(x, y));
        }
        return n;
    }

    engine::SceneObject* scene = nullptr;
};

// Both boards show a ring on the field under each of their nine slots, blue for the own side and red for
// the enemy's (the ground is green, so only a ring gives such pixels there).
TEST_F(BattleView, EverySlotOfBothBoardsShowsItsRingOnTheField) {
    const Frame frame = Draw();
    ASSERT_GT(frame.width, 0);
    const float radius = BattleSceneTemplate::SLOT_RING_SIZE * 0.5f * 0.95f;
    for (BattleHeroCamp camp : {BattleHeroCamp::Self, BattleHeroCamp::Enemy}) {
        for (int slot = 0; slot < BattleManager::fightingBoardCapacity; ++slot) {
            SCOPED_TRACE(testing::Message() << (camp == BattleHeroCamp::Enemy ? "enemy " : "own ") << slot);
            // The ring's edge on the side facing the screen's left and right.
            for (float side : {-1.f, 1.f}) {
                auto pixel = PixelOf(BattleSceneTemplate::SlotPosition(camp, slot) + glm::vec3(0.f, 0.f, side * radius));
                ASSERT_TRUE(pixel.has_value()) << "the slot is off screen";
                const int ring = Count(frame, *pixel, 4, [camp](glm::ivec3 c) {
                    return camp == BattleHeroCamp::Enemy ? c.r > c.g + 60 && c.r > c.b + 60 : c.b > c.r + 60 && c.b > c.g + 20;
                });
                EXPECT_GT(ring, 0);
            }
        }
    }
}

// A hit draws its number over the unit: white for a common hit, red for a critical one, and nothing of
// the kind before the hit.
TEST_F(BattleView, AHitDrawsItsDamageNumberOverTheUnit) {
    auto data = unittest::MakeHeroData({}, 34);
    engine::SceneObject* object = engine::SceneObject::Instantiate(HeroTemplates::PathOf(34));
    ASSERT_NE(object, nullptr);
    object->GetTransform().SetPosition(BattleSceneTemplate::SlotPosition(BattleHeroCamp::Enemy, 4));
    auto* unit = object->GetComponent<HeroBase>();
    ASSERT_NE(unit, nullptr);
    unit->InitData(data, std::make_unique<BattleHero>(data, std::vector<EquipmentData>{}, std::vector<Skill>{}),
                   BattleHeroCamp::Enemy, BattleHeroType::Hero);
    engine::Engine::Tick(0.f);
    ASSERT_NE(unit->heroStatusBar.Get(), nullptr);
    auto at = PixelOf(unit->heroStatusBar->GetTransform().Position());
    ASSERT_TRUE(at.has_value());
    const auto white = [](glm::ivec3 c) { return c.r > 230 && c.g > 230 && c.b > 230; };
    const auto red = [](glm::ivec3 c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    const int half = 40;
    const Frame before = Draw();
    const int whiteBefore = Count(before, *at, half, white);
    const int redBefore = Count(before, *at, half, red);

    unit->Injured(AttackInfo{}, DamageResult{false, 25.f});
    engine::Engine::Tick(0.f);
    const Frame hit = Draw();
    EXPECT_GT(Count(hit, *at, half, white), whiteBefore + 50) << "the number's white pixels";

    for (int i = 0; i < 60; ++i) engine::Engine::Tick(0.f);  // the number rises and goes
    EXPECT_LE(Count(Draw(), *at, half, white), whiteBefore + 5) << "gone after its rise";

    unit->Injured(AttackInfo{}, DamageResult{true, 40.f});
    engine::Engine::Tick(0.f);
    EXPECT_GT(Count(Draw(), *at, half, red), redBefore + 50) << "a critical hit's red number";
}

// A sun rain shown on the enemy board draws its placeholder at the aimed point while it rains, and
// nothing moves on the own board.
TEST_F(BattleView, ASunRainShowsItsPlaceholderAtTheAimedPointMidRain) {
    const glm::vec3 aimed = BattleSceneTemplate::SlotPosition(BattleHeroCamp::Enemy, 4);
    const glm::vec3 elsewhere = BattleSceneTemplate::SlotPosition(BattleHeroCamp::Self, 4);
    auto at = PixelOf(aimed);
    auto away = PixelOf(elsewhere);
    ASSERT_TRUE(at.has_value());
    ASSERT_TRUE(away.has_value());
    // The account's first level starts by itself 0.5 s in and the slots drop their markers then.
    for (int i = 0; i < 40; ++i) engine::Engine::Tick(0.f);
    const Frame before = Draw();
    ASSERT_NE(GameEffectManager::Instance().ShowEffect("sun_rain", aimed), nullptr);
    for (int i = 0; i < 60; ++i) engine::Engine::Tick(0.f);  // 1 s into its 3.4 s of waves
    const Frame mid = Draw();
    ASSERT_EQ(mid.width, before.width);
    const auto changed = [&](glm::ivec2 centre) {
        int n = 0;
        for (int y = std::max(0, centre.y - 30); y < std::min(mid.height, centre.y + 30); ++y) {
            for (int x = std::max(0, centre.x - 30); x < std::min(mid.width, centre.x + 30); ++x) {
                const glm::ivec3 d = glm::abs(mid.At(x, y) - before.At(x, y));
                n += d.r + d.g + d.b > 40;
            }
        }
        return n;
    };
    EXPECT_GT(changed(*at), 400) << "the rain's picture over the aimed slot";
    EXPECT_EQ(changed(*away), 0) << "nothing drawn over the own board";
}

}  // namespace
