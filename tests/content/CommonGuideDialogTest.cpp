// The hand on a button, on the real home page and through the engine's input path: the button's own
// listeners (template and run-time) held back while the guide shows and run once after the guided
// press, the target handed back when the guide is closed another way, the pause under a guide, and
// the recruit guide's one-time mark.

#include "battle/guide/CommonGuideDialog.h"

#include <gtest/gtest.h>

#include <optional>

#include "battle/guide/GuideKeys.h"
#include "battle/guide/DragGuideDialog.h"
#include "battle/guide/GuideManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/slots/HeroPlaceholder.h"
#include "tests/content/BattleSceneOnScreen.h"
#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/settings/CPlayerPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "meta/home/HomePage.h"
#include "tests/content/HomeScreen.h"
#include "tests/engine/TempFolder.h"
#include "ui/UiBuilder.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/dialog/Dialog.h"
#include "ui/lang/LanguageManager.h"
#include "ui/scene/SceneMag.h"

namespace {

constexpr float STEP = 1.f / 60.f;

class CommonGuideDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(homescreen::BootToHome(folder.Path(), input, 2));
        Dialog<>::CloseAllDialogs(false);  // whatever the arrival opened
        Frames(2);
        LanguageManager::Instance().SelectLang("en");
        // A button with one template listener and one run-time listener, on the home page.
        UiBuilder target = UiBuilder(*HomePage::Current()->GetSceneObject()).Child("guided").Size(240, 140).Pos(0, -300)
                               .Image(UiBuilder::BUTTON_GREEN);
        button = target.Object().AddComponent<AnimatedButton>();
        button->onClick().AddPersistentListener(engine::BindableEvent::Listener::FromFunction([this] { ++templateCalls; }));
        button->onClick().AddListener([this] { ++runtimeCalls; });
        Frames(1);
    }
    void TearDown() override {
        homescreen::Shutdown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    // Down and up on the object's centre; `presses` pairs in the same frames.
    void Tap(engine::SceneObject& object, int presses = 1) {
        const std::optional<glm::vec2> centre = engine::UiQuery::ScreenCentre(object);
        ASSERT_TRUE(centre.has_value());
        EXPECT_EQ(engine::UiQuery::CoverAt(object, *centre), nullptr) << object.Name() << " is covered";
        input.Push(engine::InputEvent::PointerMove(*centre));
        for (int i = 0; i < presses; ++i) {
            input.Push(engine::InputEvent::PointerDown(*centre));
            Frames(1);
            input.Push(engine::InputEvent::PointerUp(*centre));
        }
        Frames(1);
    }
    // Whether a tap on the button's centre would reach something above it.
    bool Covered() {
        const std::optional<glm::vec2> centre = engine::UiQuery::ScreenCentre(*button->GetSceneObject());
        return centre && engine::UiQuery::CoverAt(*button->GetSceneObject(), *centre) != nullptr;
    }
    CommonGuideDialog* Guide(float timeScale = 1.f) {
        auto context = std::make_shared<CommonGuideDialogContext>();
        context->GuideTrs = &button->GetSceneObject()->GetTransform();
        context->ClickEvent = &button->onClick();
        context->GuideText = "Press here";
        context->TimeScale = timeScale;
        context->OnCloseAction = [this] {
            ++closeCalls;
            scaleAtClose = engine::Time::TimeScale();
            if (restoreInClose) engine::Time::SetTimeScale(*restoreInClose);
        };
        CommonGuideDialog* dialog = CommonGuideDialog::ShowDialog(context);
        Frames(1);
        return dialog;
    }
    static CommonGuideDialog* Shown() { return engine::FindFirstObjectOfType<CommonGuideDialog>(); }

    engine::testing::TempFolder folder{"common-guide"};
    engine::QueueInputSource input;
    AnimatedButton* button = nullptr;
    int templateCalls = 0;
    int runtimeCalls = 0;
    int closeCalls = 0;
    float scaleAtClose = -1.f;
    std::optional<float> restoreInClose;
};

TEST_F(CommonGuideDialogTest, TheGuidedPressRunsTheButtonsTemplateAndRunTimeListenersOnceAfterTheGuideCloses) {
    CommonGuideDialog* dialog = Guide();
    ASSERT_NE(dialog, nullptr);
    engine::Canvas* lifted = button->GetSceneObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_EQ(lifted->SortingOrder(), CommonGuideDialog::targetSortOrder);
    EXPECT_EQ(dialog->hand->Parent(), &button->GetSceneObject()->GetTransform());
    EXPECT_EQ(dialog->textGuide->GetSceneObject()->GetComponentInChildren<engine::Text>()->GetText(), "Press here");
    // Only the target takes presses: the page around it is under the transparent background.
    auto others = engine::UiQuery::FindByPath("HomePage/chapterBtn");
    ASSERT_EQ(others.size(), 1u);
    const std::optional<glm::vec2> other = engine::UiQuery::ScreenCentre(*others[0]);
    ASSERT_TRUE(other.has_value());
    EXPECT_NE(engine::UiQuery::CoverAt(*others[0], *other), nullptr);

    Tap(*button->GetSceneObject(), 2);  // a second press in the same moment does nothing more
    Frames(30);
    EXPECT_EQ(templateCalls, 1);
    EXPECT_EQ(runtimeCalls, 1);
    EXPECT_EQ(closeCalls, 1);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(button->GetSceneObject()->GetComponent<engine::Canvas>(), nullptr);  // the added canvas is gone
    EXPECT_EQ(button->onClick().ListenerCount(), 1);                               // the guide's listener too

    Tap(*button->GetSceneObject());
    EXPECT_EQ(templateCalls, 2);
    EXPECT_EQ(runtimeCalls, 2);
    EXPECT_EQ(closeCalls, 1);
}

TEST_F(CommonGuideDialogTest, AGuideClosedAnotherWayHandsTheTargetBackWithItsOwnCanvasSortedAsBefore) {
    for (bool ownCanvas : {false, true}) {
        SCOPED_TRACE(ownCanvas ? "own canvas" : "no canvas");
        if (ownCanvas) {
            engine::Canvas* canvas = button->GetSceneObject()->AddComponent<engine::Canvas>();
            canvas->SetOverrideSorting(false);
            canvas->SetSortingOrder(3);
        }
        CommonGuideDialog* dialog = Guide();
        ASSERT_NE(dialog, nullptr);
        const engine::Ref<engine::Transform> hand = dialog->hand;
        const engine::Ref<engine::Transform> text = dialog->textGuide;
        Dialog<>::CloseAllDialogs(false);
        Frames(2);
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_EQ(hand.Get(), nullptr);
        EXPECT_EQ(text.Get(), nullptr);
        engine::Canvas* canvas = button->GetSceneObject()->GetComponent<engine::Canvas>();
        if (ownCanvas) {
            ASSERT_NE(canvas, nullptr);
            EXPECT_FALSE(canvas->OverrideSorting());
            EXPECT_EQ(canvas->SortingOrder(), 3);
        } else {
            EXPECT_EQ(canvas, nullptr);
        }
        const int before = templateCalls;
        Tap(*button->GetSceneObject());
        Frames(40);  // past the button's block
        EXPECT_EQ(templateCalls, before + 1);
        EXPECT_EQ(runtimeCalls, before + 1);
        EXPECT_EQ(closeCalls, 0);  // cut short: the close action never ran
    }
}

TEST_F(CommonGuideDialogTest, APausingGuidePausesAfterADelayAndRestoresTheScaleBeforeItsCloseActionWhichWins) {
    // Pressed at once: the game never freezes.
    Guide(0.f);
    Tap(*button->GetSceneObject());
    Frames(20);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_EQ(closeCalls, 1);

    // Left alone, it pauses; the press brings back the scale in force before it, then the close action.
    Frames(40);
    engine::Time::SetTimeScale(1.5f);
    Guide(0.f);
    Frames(12);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.f);
    restoreInClose = 1.f;
    Tap(*button->GetSceneObject());
    EXPECT_FLOAT_EQ(scaleAtClose, 1.5f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);  // the caller's restore wins

    // Closed another way while paused, the game runs again.
    restoreInClose.reset();
    Frames(40);
    Guide(0.f);
    Frames(12);
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.f);
    Dialog<>::CloseAllDialogs(false);
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.f);
}

TEST_F(CommonGuideDialogTest, TheRecruitGuideIsMarkedDoneOnlyAfterTheButtonsActionAndOnlyWhenPressed) {
    bool markedDuringAction = true;
    button->onClick().AddListener([&] { markedDuringAction = CPlayerPrefs::GetBool(GuideKeys::FirstRecruit, false); });

    GuideManager::TryGuideRecruit(*button);
    Frames(1);
    ASSERT_NE(Shown(), nullptr);
    Dialog<>::CloseAllDialogs(false);  // cut short: shown again next time
    Frames(2);
    EXPECT_FALSE(CPlayerPrefs::GetBool(GuideKeys::FirstRecruit, false));

    GuideManager::TryGuideRecruit(*button);
    Frames(1);
    CommonGuideDialog* dialog = Shown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textGuide->GetSceneObject()->GetComponentInChildren<engine::Text>()->GetText(),
              "Click to get more heroes");
    Tap(*button->GetSceneObject());
    EXPECT_FALSE(markedDuringAction);
    CPlayerPrefs::Open();  // saved: a new run reads it
    EXPECT_TRUE(CPlayerPrefs::GetBool(GuideKeys::FirstRecruit, false));

    Frames(30);
    GuideManager::TryGuideRecruit(*button);
    Frames(1);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(CommonGuideDialogTest, TheDragGuideLoopsPressDragReleaseOnRealTimeAndClosesWhenItsTargetIsPressed) {
    const glm::vec3 from = button->GetSceneObject()->GetTransform().Position();
    const glm::vec3 to = from + glm::vec3(0.f, 400.f, 0.f);
    int downs = 0;
    int ups = 0;
    auto context = std::make_shared<DragGuideDialogContext>();
    context->from = from;
    context->to = to;
    context->onHandClickDown = [&] { ++downs; };
    context->onHandClickUp = [&] { ++ups; };
    context->OnCloseAction = [this] { ++closeCalls; };
    DragGuideDialog* dialog = DragGuideDialog::ShowDialog(context);
    ASSERT_NE(dialog, nullptr);
    engine::Transform& target = dialog->tempContent->GetSceneObject()->GetTransform();
    const auto near = [&target](glm::vec3 point) {
        const glm::vec3 at = target.Position();
        return std::abs(at.x - point.x) < 1.f && std::abs(at.y - point.y) < 1.f;
    };
    engine::Time::SetTimeScale(0.f);  // a paused game does not stop the hand
    Frames(12);                       // 0.2 s
    EXPECT_EQ(downs, 0);
    EXPECT_TRUE(near(from));
    Frames(12);  // 0.4 s: pressed, waiting
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(near(from));
    Frames(48);  // 1.2 s: on its way
    EXPECT_FALSE(near(from));
    EXPECT_FALSE(near(to));
    Frames(48);  // 2.0 s: arrived, not released yet
    EXPECT_TRUE(near(to));
    EXPECT_EQ(ups, 0);
    Frames(102);  // 3.7 s: released, waiting
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(near(to));
    Frames(30);  // 4.2 s: back at the start
    EXPECT_TRUE(near(from));
    Frames(60);  // the loop starts over
    EXPECT_EQ(downs, 2);
    engine::Time::SetTimeScale(1.f);

    EXPECT_TRUE(Dialog<>::TryCloseDialog());  // the back key does nothing to it
    Frames(1);
    ASSERT_NE(engine::FindFirstObjectOfType<DragGuideDialog>(), nullptr);
    Tap(*dialog->tempContent->GetSceneObject());
    Frames(30);
    EXPECT_EQ(engine::FindFirstObjectOfType<DragGuideDialog>(), nullptr);
    EXPECT_EQ(closeCalls, 1);
}

TEST_F(CommonGuideDialogTest, TheMergeGuideDragsFromSlotZeroToOneOnceAndOnlyAPressMarksItDone) {
    GuideManager::MergeGuide();  // the home scene has no board
    Frames(1);
    EXPECT_EQ(engine::FindFirstObjectOfType<DragGuideDialog>(), nullptr);

    ASSERT_NE(ShowBattleScene(), nullptr);
    Frames(30);
    if (engine::FindFirstObjectOfType<engine::EventSystem>(true) == nullptr) {
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    BattleManager* manager = engine::FindFirstObjectOfType<BattleManager>();
    ASSERT_NE(manager, nullptr);
    HeroPlaceholder* slot0 = manager->Slot(BattleHeroCamp::Self, 0);
    ASSERT_NE(slot0, nullptr);

    GuideManager::MergeGuide();
    Frames(1);
    DragGuideDialog* dialog = engine::FindFirstObjectOfType<DragGuideDialog>();
    ASSERT_NE(dialog, nullptr);
    const glm::vec3 expected = DragGuideDialog::WorldToInterface(slot0->GetSceneObject()->GetTransform().Position());
    EXPECT_NEAR(dialog->tempContent->GetSceneObject()->GetTransform().Position().x, expected.x, 1.f);
    EXPECT_NEAR(dialog->tempContent->GetSceneObject()->GetTransform().Position().y, expected.y, 1.f);
    Dialog<>::CloseAllDialogs(false);  // cut short: shown again next time
    Frames(2);
    EXPECT_TRUE(CPlayerPrefs::GetBool(GuideKeys::FirstMerge, true));

    GuideManager::MergeGuide();
    Frames(1);
    dialog = engine::FindFirstObjectOfType<DragGuideDialog>();
    ASSERT_NE(dialog, nullptr);
    Tap(*dialog->tempContent->GetSceneObject());
    Frames(30);
    EXPECT_EQ(engine::FindFirstObjectOfType<DragGuideDialog>(), nullptr);
    CPlayerPrefs::Open();
    EXPECT_FALSE(CPlayerPrefs::GetBool(GuideKeys::FirstMerge, true));
    GuideManager::MergeGuide();
    Frames(1);
    EXPECT_EQ(engine::FindFirstObjectOfType<DragGuideDialog>(), nullptr);
}

}  // namespace
