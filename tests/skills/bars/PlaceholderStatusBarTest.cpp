// The level label over a board slot: shown with the hero's level for a record, hidden for none, and
// turned to the battle camera.

#include <gtest/gtest.h>

#include <cmath>

#include "battle/camera/GameCamera.h"
#include "data/records/HeroData.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "skills/bars/PlaceholderStatusBar.h"

namespace {

// The label is built by hand under a slot object and starts inactive, so a test has to call Setup
// before it can expect the label to show. The raw label pointer belongs to the scene and is good
// only until ResetAll.
class PlaceholderStatusBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        engine::Engine::SetFixedStep(true, 1.f / 60.f);
        engine::SceneObject* slot = engine::SceneObject::Create("Slot");
        engine::SceneObject* object = engine::SceneObject::Create("LevelLabel", slot);
        label = object->AddComponent<Bars::PlaceholderStatusBar>();
        label->lvText = engine::SceneObject::Create("Label", object)->AddComponent<engine::Text>();
        object->SetActive(false);
        // One tick with the label still inactive, so Setup is first called on an object that has
        // been through a frame while hidden.
        engine::Engine::Tick(0.f);
    }
    void TearDown() override {
        // The battle camera reference is static and would outlive the test, so it is dropped
        // before the process state is reset.
        GameCamera::main.Reset();
        engine::ProcessState::ResetAll();
    }
    Bars::PlaceholderStatusBar* label = nullptr;
};

TEST_F(PlaceholderStatusBarTest, TheLabelShowsExactlyWhileTheSlotHoldsAHero) {
    HeroData twelve;
    twelve.Lv = 12;
    HeroData one;
    one.Lv = 1;
    struct Row {
        const char* name;
        const HeroData* hero;
        bool shown;
        const char* text;  // nullptr: the text is not looked at
    };
    // One label goes through the rows in order, so each row starts from what the last one left:
    // the level 1 hero must bring back a hidden label and replace the old "Lv.12".
    const Row rows[] = {
        {"a level 12 hero", &twelve, true, "Lv.12"},
        {"emptied", nullptr, false, nullptr},
        {"a level 1 hero", &one, true, "Lv.1"},
        {"a level 12 hero again", &twelve, true, "Lv.12"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        label->Setup(row.hero);
        EXPECT_EQ(label->GetSceneObject()->ActiveSelf(), row.shown);
        if (row.text != nullptr) {
            EXPECT_EQ(label->lvText->GetText(), row.text);
        }
    }
}

TEST_F(PlaceholderStatusBarTest, TheLabelTurnsToTheBattleCamera) {
    HeroData hero;
    hero.Lv = 3;
    label->Setup(&hero);
    engine::SceneObject* eye = engine::SceneObject::Create("Camera");
    GameCamera::main = engine::Ref<engine::Camera>(eye->AddComponent<engine::Camera>());
    eye->GetTransform().SetEulerAngles(glm::vec3(43.f, 90.f, 0.f));
    engine::Engine::Tick(0.f);
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::fabs(glm::dot(label->GetTransform().Rotation(), eye->GetTransform().Rotation())), 1.f, 1e-5f);
}

}  // namespace
