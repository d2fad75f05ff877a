// The developer test mode as the board reads it: a tap on an empty own slot asks for the developer slot
// dialog of that slot (a tap on a hero never does, nor any tap outside the mode), enemy slots keep their
// marker and touch area, and the first level does not start by itself.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/services/BattleSeams.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/devtools/TestHelper.h"
#include "tests/battle/scene/FormationTestScene.h"

namespace {

class RecordingSlotDialog : public IDeveloperSlotDialog {
public:
    void ShowDialog(int position, BattleHeroCamp camp) override { opened.emplace_back(position, camp); }
    std::vector<std::pair<int, BattleHeroCamp>> opened;
};

class DeveloperTestModeTest : public FormationTestScene {
protected:
    void SetUp() override {
        FormationTestScene::SetUp();
        engine::Services::InstallBorrowed<IDeveloperSlotDialog>(&dialog);
    }
    void TearDown() override {
        TestHelper::IsTestMode = false;
        engine::Services::Uninstall<IDeveloperSlotDialog>();
        FormationTestScene::TearDown();
    }
    RecordingSlotDialog dialog;
};

TEST_F(DeveloperTestModeTest, ATapOnAnEmptyOwnSlotOpensTheSlotDialogOnlyInTestMode) {
    Own(34, 1, 0);
    for (bool testMode : {false, true}) {
        SCOPED_TRACE(testMode ? "test mode" : "ordinary play");
        TestHelper::IsTestMode = testMode;
        dialog.opened.clear();
        ASSERT_NE(LoadFormation(), nullptr);
        engine::Engine::Tick(STEP);
        ASSERT_TRUE(Slot(4)->IsEmpty());
        Tap(ScreenOfSlot(4));
        Tap(ScreenOfSlot(0));  // a hero's slot: the pop-up, never the dialog
        if (testMode) {
            ASSERT_EQ(dialog.opened.size(), 1u);
            EXPECT_EQ(dialog.opened[0].first, 4);
            EXPECT_EQ(dialog.opened[0].second, BattleHeroCamp::Self);
        } else {
            EXPECT_TRUE(dialog.opened.empty());
        }
        engine::SceneObject::Destroy(world);
        engine::Engine::Tick(STEP);
    }
}

TEST_F(DeveloperTestModeTest, EnemySlotsKeepTheirMarkerAndTouchAreaAndLevelOneWaits) {
    for (bool testMode : {false, true}) {
        SCOPED_TRACE(testMode ? "test mode" : "ordinary play");
        TestHelper::IsTestMode = testMode;
        engine::SceneObject* object = engine::SceneObject::Create("enemySlot");
        auto* collider = object->AddComponent<engine::BoxCollider>();
        auto* marker = engine::SceneObject::Create("marker", object)->AddComponent<engine::SpriteRenderer>();
        auto* slot = object->AddComponent<HeroPlaceholder>();
        slot->touchCollider = engine::Ref<engine::BoxCollider>(collider);
        slot->bgImg = engine::Ref<engine::SpriteRenderer>(marker);
        slot->Init(0, BattleHeroCamp::Enemy);
        EXPECT_EQ(marker->GetSceneObject()->ActiveSelf(), testMode);
        EXPECT_EQ(collider->Enabled(), testMode);
        engine::SceneObject::Destroy(object);

        AccountRecord::Instance().CurrentLevel = 1;
        Own(34, 1, testMode ? 1 : 0);
        BattleManager* manager = LoadFormation();
        ASSERT_NE(manager, nullptr);
        for (int i = 0; i < 60; ++i) engine::Engine::Tick(STEP);  // past the first level's 0.5 s start
        EXPECT_EQ(manager->Status() == GameStatus::Ready, testMode);
        engine::SceneObject::Destroy(world);
        engine::Engine::Tick(STEP);
    }
}

}  // namespace
