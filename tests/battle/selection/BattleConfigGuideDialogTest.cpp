// The drag guide over the formation board: its hand shows the drag, the board takes a drag through it
// (an ordinary dialog blocks the board), the swap closes it and its close action runs once.

#include <gtest/gtest.h>

#include "battle/selection/BattleConfigGuideDialog.h"
#include "tests/battle/scene/FormationTestScene.h"
#include "ui/dialog/DialogUtil.h"

namespace {

class BattleConfigGuideDialogTest : public FormationTestScene {
protected:
    // Registers two dialogs that differ in what matters to the board: the guide's background
    // covers the whole screen, the plain dialog covers 100 by 100. Both are built after the base
    // scene is set up.
    void SetUp() override {
        FormationTestScene::SetUp();
        engine::TemplateRegistry::Register(GUIDE, [](engine::SceneObject& root) {
            auto* dialog = root.AddComponent<BattleConfigGuideDialog>();
            UiBuilder ui = UiBuilder::CanvasRoot(root, 20);
            // Fully transparent yet stretched over the screen, so a drag that reaches the board
            // has really gone through the dialog.
            ui.Child("background").Stretch().Dim(0.f).Out(dialog->background);
            ui.Child("frameImage").Stretch().Out(dialog->frameImage).Children([&](UiBuilder& frame) {
                frame.Child("hand").Size(96, 144).Image().Out(dialog->hand);
            });
        });
        engine::TemplateRegistry::Register(OTHER, [](engine::SceneObject& root) {
            auto* dialog = root.AddComponent<Dialog<>>();
            UiBuilder ui = UiBuilder::CanvasRoot(root, 20);
            ui.Child("background").Size(100, 100).Dim(0.5f).Out(dialog->background);  // a corner of the screen
            ui.Child("frameImage").Size(100, 100).Out(dialog->frameImage);
        });
    }
    // Dialogs are closed first, while their templates and the scene still exist. The guide of the
    // first test is still open at this point, because the back key does not close it.
    void TearDown() override {
        Dialog<>::CloseAllDialogs(false);
        engine::TemplateRegistry::Unregister(GUIDE);
        engine::TemplateRegistry::Unregister(OTHER);
        FormationTestScene::TearDown();
    }
    static constexpr const char* GUIDE = "Dialogs/BattleConfigGuideDialog";
    // The test opens this one as "TestPlainDialog", so the registered name has to be that name
    // with the "Dialogs/" prefix.
    static constexpr const char* OTHER = "Dialogs/TestPlainDialog";
};

}  // namespace

TEST_F(BattleConfigGuideDialogTest, TheHandMovesFromStartToEndAfterAShortPause) {
    ASSERT_NE(LoadFormation(), nullptr);
    BattleConfigGuideDialog* guide = BattleConfigGuideDialog::Show({-200, 0, 0}, {200, 100, 0}, nullptr);
    ASSERT_NE(guide, nullptr);
    // The reference can tell later whether the guide still exists; the raw pointer could not.
    const engine::Ref<BattleConfigGuideDialog> ref(guide);
    engine::Transform& hand = *guide->hand;
    EXPECT_FALSE(hand.GetSceneObject()->ActiveSelf());
    // After 0.25 s the hand has left -200 but has not passed 0, the middle of its way to 200.
    Run(0.25f);
    EXPECT_TRUE(hand.GetSceneObject()->ActiveSelf());
    EXPECT_GT(hand.LocalPosition().x, -200.f) << "on its way";
    EXPECT_LT(hand.LocalPosition().x, 0.f) << "just left the start";
    Run(1.f);
    EXPECT_NEAR(hand.LocalPosition().x, 200.f, 0.5f) << "at the end, pausing";
    EXPECT_NEAR(hand.LocalPosition().y, 100.f, 0.5f);
    EXPECT_TRUE(Dialog<>::TryCloseDialog()) << "the back key is taken";
    EXPECT_TRUE(ref) << "but does not close the guide";
}

TEST_F(BattleConfigGuideDialogTest, TheBoardTakesADragThroughTheGuideAndTheSwapClosesIt) {
    std::shared_ptr<HeroData> hero = Own(34, 1, 0);
    ASSERT_NE(LoadFormation(), nullptr);
    int closed = 0;
    ASSERT_NE(BattleConfigGuideDialog::Show({0, 0, 0}, {100, 0, 0}, [&closed] { ++closed; }), nullptr);
    engine::Engine::Tick(STEP);
    Drag(ScreenOfSlot(0), ScreenOfSlot(4));
    EXPECT_EQ(LineUpRecordAt(4), hero->Id);
    EXPECT_FALSE(Dialog<>::CheckDialogShowing(BattleConfigGuideDialog::NAME));
    // The drag ended the guide, and the callback ran once, not once per cause of closing.
    EXPECT_EQ(closed, 1);

    // Any other dialog keeps the board still, even where it does not cover the board.
    ASSERT_NE(DialogUtil::ShowDialog("TestPlainDialog"), nullptr);
    engine::Engine::Tick(STEP);
    // The reverse of the drag that worked above: if the board took it, the hero would be back at
    // slot 0.
    Drag(ScreenOfSlot(4), ScreenOfSlot(0));
    EXPECT_EQ(LineUpRecordAt(4), hero->Id);
    EXPECT_EQ(LineUpRecordAt(0), 0);
}
