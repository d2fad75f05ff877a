// The battle scene through the scene switcher: built one top-level child per frame, then the root that
// loose effects go under, and reloaded afresh for the next battle.
#include <gtest/gtest.h>

#include "battle/camera/GameCamera.h"
#include "battle/effects/SceneRoot.h"
#include "battle/manager/BattleManager.h"
#include "content/BattleSceneTemplate.h"
#include "content/GameServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "tests/engine/TempFolder.h"
#include "ui/UiSeams.h"
#include "ui/scene/SceneMag.h"

namespace {

class BattleSceneSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        engine::Engine::SetFixedStep(true);
    }
    void TearDown() override { GameServices::Shutdown(); }
    static int FramesUntilBattle(int limit = 30) {
        for (int i = 1; i <= limit; ++i) {
            engine::Engine::Tick(1.f / 60.f);
            if (SceneMag::CurrentName() == Scenes::Battle) return i;
        }
        return -1;
    }
    engine::testing::TempFolder folder{"battle-switch"};
};

TEST_F(BattleSceneSwitchTest, TheBattleIsBuiltAChildPerFrameAndHoldsLooseEffects) {
    engine::LogCapture quiet;  // no game database here: the conductor finds no line-up
    const engine::TemplateRegistry::Layout* layout = engine::TemplateRegistry::FindLayout(BattleSceneTemplate::PATH);
    ASSERT_NE(layout, nullptr);
    const int parts = static_cast<int>(layout->parts.size());
    EXPECT_EQ(parts, 10);
    SceneMag* mag = SceneMag::Instance();
    mag->LoadCorvaMainScene();
    EXPECT_TRUE(mag->LoadScene(Scenes::Battle));
    EXPECT_EQ(FramesUntilBattle(), parts + 1);
    engine::SceneObject* root = SceneMag::CurrentRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(SceneRoot::Current(), &root->GetTransform()) << "loose effects go under the switcher's root";
    ASSERT_NE(BattleManager::CachedInstance(), nullptr);
    EXPECT_EQ(BattleManager::CachedInstance()->GetSceneObject()->Root(), root);
    EXPECT_EQ(engine::Services::Get<IUiCamera>().UiCamera(), GameCamera::uiCam.Get());
    ASSERT_NE(GameCamera::uiCam.Get(), nullptr) << "the dialogs draw through this battle's UI camera";

    // The next battle: a fresh copy; none is current until it is ready, and the old one goes.
    const engine::Ref<engine::SceneObject> first(root);
    EXPECT_TRUE(mag->LoadScene(Scenes::Battle));
    EXPECT_EQ(SceneMag::CurrentRoot(), nullptr);
    EXPECT_EQ(FramesUntilBattle(), parts + 1);
    EXPECT_FALSE(first) << "destroyed a child per frame meanwhile";
    EXPECT_NE(BattleManager::CachedInstance(), nullptr);
    EXPECT_EQ(BattleManager::CachedInstance()->GetSceneObject()->Root(), SceneMag::CurrentRoot());
}

}  // namespace
