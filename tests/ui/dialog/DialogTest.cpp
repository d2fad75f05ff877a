// The dialog stack: opening, closing in and out of order, the back key, close callbacks, dead entries,
// background taps during the opening, and DialogUtil's failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../UiFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/util/ScreenHelper.h"
#include "engine/ui/Image.h"

namespace uitest {
namespace {

constexpr glm::vec2 CORNER{40.f, 40.f};  // on the dim background, off the frame

class DialogTest : public UiFixture {};

TEST_F(DialogTest, ClosingInAnyOrderLeavesNoDialogOnScreenOffTheStack) {
    struct Row {
        const char* name;
        const char* close;  // the dialog closed
        std::vector<std::string> stackAfter;
        std::vector<std::string> aliveAfter;
    };
    const Row rows[] = {
        {"the top", "TestC", {"TestA", "TestB"}, {"TestA", "TestB"}},
        {"the middle takes the top with it", "TestB", {"TestA"}, {"TestA"}},
        {"the bottom takes all", "TestA", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::map<std::string, engine::Ref<TestDialog>> open;
        // Refs are kept because closing destroys the dialogs; a Ref then tests false, where a raw
        // pointer would dangle.
        for (const char* name : {"TestA", "TestB", "TestC"}) open[name] = engine::Ref<TestDialog>(Open(name));
        ASSERT_EQ(StackNames(), (std::vector<std::string>{"TestA", "TestB", "TestC"}));
        Take();
        open[row.close]->Close();
        Frame();
        EXPECT_EQ(StackNames(), row.stackAfter);
        std::vector<std::string> alive;
        // The map iterates in name order, which here is also the opening order, so `alive` can be
        // compared directly with the expected list.
        for (const auto& [name, ref] : open) {
            if (ref) alive.push_back(name);
        }
        EXPECT_EQ(alive, row.aliveAfter);
        // Removes whatever this row left open, since the next row asserts a stack of exactly three
        // dialogs.
        Dialog<>::CloseAllDialogs(false);
        Frame();
    }
}

TEST_F(DialogTest, TheDialogsAboveCloseAtOnceBeforeTheOneClosedAndTheCallbackFiresLast) {
    Open("TestA");
    Open("TestB");
    Open("TestC");
    // Drops the entries written while opening, so the journal compared below holds the closing
    // alone.
    Take();
    int callbacks = 0;
    // The callback writes into the same journal as the dialogs, which fixes its place among their
    // events.
    Dialog<>::AppendCloseCallBack([&] {
        ++callbacks;
        journal.push_back("callback");
    });
    Dialog<>::GetShowingDialog("TestA")->Close();
    // With closeSeconds at 0 everything ends inside Close, so no frame is needed before reading
    // the journal. The dialogs above go from the top down without an animation; only TestA plays
    // one. The callback comes after that animation but before TestA's own destruction, and each
    // closeSound follows its dialog's "destroyed".
    EXPECT_EQ(Take(), (Journal{"TestC.destroyed", "TestC.closeSound", "TestB.destroyed", "TestB.closeSound",
                               "TestA.closeAnim", "callback", "TestA.destroyed", "TestA.closeSound"}));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(DialogTest, BackKeyClosesTheTopUnlessItRefuses) {
    EXPECT_FALSE(Dialog<>::TryCloseDialog()) << "no dialog: the scene handles the key";
    engine::Ref<TestDialog> a(Open("TestA"));
    engine::Ref<TestDialog> b(Open("TestB"));
    // HandleBackEvent now returns true, which means that the dialog has dealt with the key itself
    // and stays open.
    b->refuseBack = true;
    EXPECT_TRUE(Dialog<>::TryCloseDialog()) << "consumed even when refused";
    Frame();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"TestA", "TestB"}));
    EXPECT_TRUE(Alive(b));
    b->refuseBack = false;
    EXPECT_TRUE(Dialog<>::TryCloseDialog());
    Frame();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"TestA"}));
    EXPECT_FALSE(Alive(b));
    // One back press closes one dialog; the one below stays.
    EXPECT_TRUE(Alive(a));
}

TEST_F(DialogTest, CloseCallbacksRunOnceWhenTheLastDialogClosedOrAtOnceWithNone) {
    int early = 0;
    Dialog<>::AppendCloseCallBack([&] { ++early; });
    EXPECT_EQ(early, 1) << "none open: at once";
    Dialog<>::AppendCloseCallBack(nullptr);  // ignored

    engine::Ref<TestDialog> a(Open("TestA"));
    engine::Ref<TestDialog> b(Open("TestB"));
    int count = 0;
    // The callback waits for the whole stack to empty and is not tied to TestB, the top dialog at
    // this moment.
    Dialog<>::AppendCloseCallBack([&] { ++count; });
    b->Close();
    EXPECT_EQ(count, 0) << "one still open";
    a->Close();
    EXPECT_EQ(count, 1);
    // This empties the stack a second time, which would raise the count to 2 if the callback had
    // been kept.
    Open("TestC")->Close();
    EXPECT_EQ(count, 1) << "forgotten after running";
}

TEST_F(DialogTest, CloseOnAClosingDialogDoesNothingMore) {
    engine::Ref<TestDialog> a(Open("TestA"));
    // A closing that takes time leaves a gap in which the further Close calls below can arrive.
    a->closeSeconds = 0.3f;
    int completions = 0, callbacks = 0;
    Dialog<>::AppendCloseCallBack([&] { ++callbacks; });
    a->Close([&] { ++completions; }, true);
    EXPECT_TRUE(a->IsClosing());
    // The completion passed to this second call is dropped, not queued, so `completions` ends at
    // 1.
    a->Close([&] { ++completions; }, true);
    a->Close(false);
    EXPECT_TRUE(Alive(a)) << "still animating its closing";
    // Runs int(0.5 x 60 + 0.5) + 1 = 31 frames, a little over half a second and well past the 0.3
    // of the closing.
    RunRealSeconds(0.5f);
    EXPECT_FALSE(Alive(a));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(callbacks, 1);
    Journal j = Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "TestA.closeAnim"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "TestA.destroyed"), 1);
}

TEST_F(DialogTest, DeadEntriesAreNeverReadAndCloseAllClosesEveryLiveDialog) {
    engine::Ref<TestDialog> a(Open("TestA"));
    engine::Ref<TestDialog> b(Open("TestB"));
    engine::Ref<TestDialog> c(Open("TestC"));
    // B dies without closing, as with an engine scene load.
    engine::SceneObject::Destroy(b->GetSceneObject());
    // No frame has run since the destruction, so the lookup itself has to skip the dead entry
    // instead of counting on a later sweep.
    EXPECT_FALSE(Dialog<>::CheckDialogShowing("TestB"));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"TestA", "TestC"}));
    engine::SceneObject::Destroy(c->GetSceneObject());  // now the top is dead
    Dialog<>::CloseAllDialogs(false);
    EXPECT_FALSE(Alive(a)) << "the live dialog under a dead top is closed too";
    EXPECT_TRUE(StackNames().empty());

    // Only dead entries left: nothing counts as showing, and a callback runs at once.
    engine::Ref<TestDialog> d(Open("TestA"));
    engine::SceneObject::Destroy(d->GetSceneObject());
    EXPECT_FALSE(Dialog<>::HasDialogShowing());
    int ran = 0;
    Dialog<>::AppendCloseCallBack([&] { ++ran; });
    EXPECT_EQ(ran, 1);
}

TEST_F(DialogTest, HasDialogShowingFollowsTheFlag) {
    EXPECT_FALSE(Dialog<>::HasDialogShowing());
    TestDialog* a = Open("TestA");
    EXPECT_TRUE(Dialog<>::HasDialogShowing());
    // The dialog stays open on the stack; only its flag changes, so the answer cannot come from
    // the stack's size alone.
    a->isShowing = false;
    EXPECT_FALSE(Dialog<>::HasDialogShowing());
}

TEST_F(DialogTest, NamesMatchByContainment) {
    Open("TenCardTest");
    EXPECT_TRUE(Dialog<>::CheckDialogShowing("CardTest")) << "TenCardTest holds CardTest";
    EXPECT_EQ(Dialog<>::GetShowingDialog("CardTest")->GetSceneObject()->Name(), "TenCardTest");
    Open("CardTest");
    EXPECT_EQ(Dialog<>::GetShowingDialog("CardTest")->GetSceneObject()->Name(), "CardTest") << "the topmost";
    // TenCardTest contains the name as well, so closing by "CardTest" leaves neither dialog open,
    // not merely the top one gone.
    Dialog<>::CloseDialog("CardTest");
    Frame();
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(DialogTest, ABackgroundTapDuringTheOpeningDoesNothingEvenWhenTheGameIsPaused) {
    // Scaled time stands still from here on; an opening that depended on it would never finish,
    // and the dialog could never be tapped away.
    engine::Time::SetTimeScale(0.f);
    engine::Ref<TestDialog> a(Open("TestA"));
    EXPECT_TRUE(a->isAnimationTranslate);
    // Five frames and the two of the tap make 7/60, about 0.12 seconds, which is still within the
    // opening.
    Frames(5);
    Tap(CORNER);
    EXPECT_TRUE(Alive(a)) << "a tap in the opening animation";
    EXPECT_LT(a->frameImage->LocalScale().x, 1.1f);
    RunRealSeconds(0.5f);  // the opening runs on real time
    EXPECT_FALSE(a->isAnimationTranslate);
    EXPECT_NEAR(a->frameImage->LocalScale().x, 1.f, 1e-4f);
    // The same pixel as before; what has changed is that the opening is over.
    Tap(CORNER);
    Frame();
    EXPECT_FALSE(Alive(a));
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(DialogTest, OpeningShowsTheDimAndDrawsOnTheUiLayer) {
    TestDialog* a = Open("TestA");
    // The 0.8 is the value the template passes to Dim, so showing the dialog has to leave the
    // background at that alpha.
    EXPECT_FLOAT_EQ(a->background->Color().a, 0.8f);
    auto* canvas = a->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->SortingLayerName(), "UI");
    EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceOverlay) << "no UI camera installed";
    // Read before any frame has run, so this is the starting scale: x and y at 0, with z kept at
    // 1.
    EXPECT_EQ(a->frameImage->LocalScale(), glm::vec3(0.f, 0.f, 1.f)) << "scales in from nothing";
}

TEST_F(DialogTest, ShowDelayCompletionRunsOnceAndNeverAfterTheDialogDied) {
    int done = 0;
    TestDialog* a = static_cast<TestDialog*>(DialogUtil::CreateDialog("TestA"));
    a->Show([&] { ++done; }, 0.5f);
    RunRealSeconds(0.6f);
    EXPECT_EQ(done, 1);
    TestDialog* b = static_cast<TestDialog*>(DialogUtil::CreateDialog("TestB"));
    b->Show([&] { ++done; }, 0.5f);
    // TestB dies with its delay still pending. The 37 frames that follow go past the moment its
    // completion was due, and `done` must stay at 1.
    engine::SceneObject::Destroy(b->GetSceneObject());
    RunRealSeconds(0.6f);
    EXPECT_EQ(done, 1);
}

TEST_F(DialogTest, ADialogIsFittedToAPhoneByWidthAndToATabletByHeight) {
    struct Row {
        const char* name;
        int width, height;
        float match;
    };
    // The phone's width is 1080 / 1920 = 0.5625 of its height, the tablet's 1536 / 2048 = 0.75. A
    // match of 0 scales by width alone, 1 by height alone.
    const Row rows[] = {{"phone", 1080, 1920, 0.f}, {"tablet", 1536, 2048, 1.f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Reset before each size so that nothing ScreenHelper holds from the previous one affects
        // this row; the reset after the loop does the same for later tests.
        ScreenHelper::ResetForTests();
        engine::Screen::SetSize(row.width, row.height);
        Dialog<>* dialog = DialogUtil::CreateDialog("TestA");
        ASSERT_NE(dialog, nullptr);
        EXPECT_FLOAT_EQ(dialog->GetComponent<engine::CanvasScaler>()->MatchWidthOrHeight(), row.match);
        EXPECT_TRUE(StackNames().empty()) << "created, not shown";
        // A dialog that was created but not shown is not on the stack, so closing all dialogs
        // would not reach it and it has to be destroyed directly.
        engine::SceneObject::Destroy(dialog->GetSceneObject());
    }
    ScreenHelper::ResetForTests();
}

TEST_F(DialogTest, DialogUtilFailuresShowNothingAndLeaveNothing) {
    engine::LogCapture log;
    // Counted before the failing calls, so an instance left behind by any of them would show up as
    // an extra root.
    const std::size_t roots = engine::SceneObject::Roots().size();
    EXPECT_EQ(DialogUtil::ShowDialog(""), nullptr);
    EXPECT_EQ(DialogUtil::ShowDialog("NoSuchDialog"), nullptr);
    // TestA's template exists, but its dialog takes a TestContext. The mismatch shows only once
    // the instance has been made, which is why this failure has something to destroy.
    EXPECT_EQ(DialogUtil::ShowDialogWithContext<OtherContext>("TestA", nullptr, true), nullptr);
    EXPECT_TRUE(log.Contains("\"TestA\" is not a dialog of context", engine::LogLevel::Error));
    Frame();
    EXPECT_EQ(engine::SceneObject::Roots().size(), roots) << "the instance of the wrong kind is destroyed";
    EXPECT_TRUE(StackNames().empty());
}

}  // namespace
}  // namespace uitest
