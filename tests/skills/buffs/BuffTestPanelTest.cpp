// The developer buff panel, in a build with IDLEHERO_DEV_PANELS (cmake -DIDLEHERO_DEV_PANELS=ON); the
// game's builds leave it out, and this file with it.

#include <gtest/gtest.h>

#include "skills/buffs/BuffTestPanel.h"

#ifdef IDLEHERO_DEV_PANELS

#include <memory>

#include "engine/input/InputTypes.h"
#include "skills/BuffScene.h"
#include "skills/buffs/BuffEntities.h"

namespace {

class BuffTestPanelTest : public bufftest::BuffScene {
protected:
    // The label is a child of the panel's object, so destroying the panel takes the text with it.
    // buffContext is set before the panel is returned because the keys write their output there.
    BuffTestPanel* MakePanel() {
        engine::SceneObject* object = engine::SceneObject::Create("BuffTestPanel");
        engine::SceneObject* label = engine::SceneObject::Create("Text", object);
        auto* panel = object->AddComponent<BuffTestPanel>();
        panel->buffContext = label->AddComponent<engine::Text>();
        return panel;
    }
};

TEST_F(BuffTestPanelTest, KeysHandOutTheirBuffsAndThePanelShowsTheLatestTwoSheets) {
    HeroBase* first = MakeUnit("first", {0, 0, 0}, Stats(1000.f, 100.f), BattleHeroCamp::Self);
    HeroBase* second = MakeUnit("second", {4, 0, 0}, Stats(1000.f, 100.f), BattleHeroCamp::Self);
    BuffTestPanel* panel = MakePanel();
    // Adding the component is enough to register the panel as the instance; no frame has to run
    // first.
    ASSERT_EQ(BuffTestPanel::Instance(), panel);

    // Key 1 reaches both heroes, while keys 2 to 5 add a buff to the first hero only. That gives 1
    // + 4 = 5 buffs on the first and 1 on the second.
    panel->HandleKey(static_cast<int>(engine::KeyCode::Alpha1));
    EXPECT_FLOAT_EQ(first->battleHero->Haste, 100.f);
    EXPECT_FLOAT_EQ(second->battleHero->Haste, 100.f);
    panel->HandleKey(static_cast<int>(engine::KeyCode::Alpha2));
    panel->HandleKey(static_cast<int>(engine::KeyCode::Alpha3));
    panel->HandleKey(static_cast<int>(engine::KeyCode::Alpha4));
    panel->HandleKey(static_cast<int>(engine::KeyCode::Alpha5));
    EXPECT_EQ(first->buffs.size(), 5u);
    EXPECT_EQ(second->buffs.size(), 1u);
    EXPECT_FLOAT_EQ(first->battleHero->DamageMultiplier, 1.2f);
    EXPECT_LT(first->battleHero->DefMultiplier, 1.f) << "a negative reduction raises the damage taken";
    // Five keys were pressed, yet only two entries remain: older ones are dropped as new ones come
    // in.
    EXPECT_EQ(panel->consoleContext.size(), 2u);
    EXPECT_NE(panel->buffContext->GetText().find("atk : "), std::string::npos);

    // C empties both the stored entries and the visible text, so the two cannot disagree.
    panel->HandleKey(static_cast<int>(engine::KeyCode::C));
    EXPECT_TRUE(panel->consoleContext.empty());
    EXPECT_EQ(panel->buffContext->GetText(), "");
    // Instance() must turn null with the panel, or a later caller would get a destroyed object.
    engine::SceneObject::Destroy(panel->GetSceneObject());
    EXPECT_EQ(BuffTestPanel::Instance(), nullptr);
}

}  // namespace

#endif  // IDLEHERO_DEV_PANELS
