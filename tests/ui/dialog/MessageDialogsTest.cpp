// The message dialogs driven by taps: confirmation, titled message, settings window, loading window and
// the dot spinner.
#include <gtest/gtest.h>

#include "../UiFixture.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "ui/dialog/CommonMsgDialog.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/Loading.h"
#include "ui/dialog/LoadingDialog.h"
#include "ui/dialog/SettingDialog.h"

namespace uitest {
namespace {

// Builds small code-made templates for four dialogs, opens each through its static ShowDialog or
// StartLoading and checks what closing it does to callbacks, time scale and the list of open
// dialogs. A factory adds the dialog component to the template root first, then builds the widgets
// and hands them to the component's fields through Out. Presses come either as taps found by
// object name or as direct calls of the click handler. Dialog<>::OpenDialogs is the shared state
// that most checks read, so a dialog has to be gone before the next check counts on an empty list.
// The spinner test uses no template and assembles its row of dots by hand.
class MessageDialogsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Register("Dialogs/ConfirmDialog", [](engine::SceneObject& root) {
            auto* dialog = root.AddComponent<ConfirmDialog>();
            // The button lambdas keep a Ref instead of the raw pointer: it turns false once the
            // dialog is destroyed, so a late press does nothing.
            const engine::Ref<ConfirmDialog> d(dialog);
            UiBuilder ui = UiBuilder::CanvasRoot(root);
            ui.Child("background").Stretch().Dim(0.8f).Out(dialog->background);
            ui.Child("frameImage").Size(800, 500).Sliced(UiBuilder::PANEL).Out(dialog->frameImage).Children([&](UiBuilder& f) {
                f.Child("tipsTxt").Top(40).Size(700, 200).Text("", 36).Out(dialog->tipsTxt);
                // The two buttons are 260 wide with their positions 360 apart, which leaves a gap
                // of 100, so a tap on the middle of one cannot land on the other.
                f.Child("okBtn").Bottom(40).Pos(-180, 40).Size(260, 90).Sliced(UiBuilder::BUTTON_GREEN).Button([d] {
                    if (d) d->OnConfirmClick();
                });
                f.Child("cancelBtn").Bottom(40).Pos(180, 40).Size(260, 90).Sliced(UiBuilder::BUTTON_RED).Button([d] {
                    if (d) d->Close();
                });
            });
        });
        Register("Dialogs/CommonMsgDialog", [](engine::SceneObject& root) {
            auto* dialog = root.AddComponent<CommonMsgDialog>();
            const engine::Ref<CommonMsgDialog> d(dialog);
            UiBuilder ui = UiBuilder::CanvasRoot(root);
            ui.Child("background").Stretch().Dim(0.8f).Out(dialog->background);
            ui.Child("frameImage").Size(800, 500).Sliced(UiBuilder::PANEL).Out(dialog->frameImage).Children([&](UiBuilder& f) {
                f.Child("title").Top(20).Size(700, 60).Text("", 40).Out(dialog->title);
                f.Child("msg").Top(100).Size(700, 200).Text("", 32).Out(dialog->msg);
                // The caption is a child of the button, so it is built in a nested Children call
                // and still ends up in the dialog's own btnName field.
                f.Child("actionBtn").Bottom(40).Size(300, 90).Sliced(UiBuilder::BUTTON_GREEN).Button([d] {
                    if (d) d->OnConfirmClick();
                }).Children([&](UiBuilder& b) { b.Child("btnName").Stretch().Text("", 32).Out(dialog->btnName); });
                // No click handler is given here, unlike for actionBtn. The button is only handed
                // to the dialog, which must react to it by itself for the closeBtn tap below to
                // work.
                f.Child("closeBtn").TopRight(10, 10).Size(70, 70).Image(UiBuilder::ICON_CLOSE).Button().Out(dialog->closeBtn);
            });
        });
        // This template has no buttons, so the settings test calls OnResumeClick directly instead
        // of tapping.
        Register("Dialogs/SettingDialog", [](engine::SceneObject& root) {
            auto* dialog = root.AddComponent<SettingDialog>();
            UiBuilder ui = UiBuilder::CanvasRoot(root);
            ui.Child("background").Stretch().Dim(0.8f).Out(dialog->background);
            ui.Child("frameImage").Size(800, 600).Sliced(UiBuilder::PANEL).Out(dialog->frameImage);
        });
        Register("Dialogs/LoadingDialog", [](engine::SceneObject& root) {
            auto* dialog = root.AddComponent<LoadingDialog>();
            UiBuilder ui = UiBuilder::CanvasRoot(root);
            ui.Child("background").Stretch().Dim(0.5f).Out(dialog->background);
            ui.Child("frameImage").Size(300, 100).Out(dialog->frameImage);
        });
    }
    // Keeps the global registry and the fixture's registered list in step. A factory put into the
    // registry alone would be missing from that list.
    void Register(const std::string& path, engine::TemplateRegistry::Factory factory) {
        engine::TemplateRegistry::Register(path, std::move(factory));
        registered.push_back(path);
    }
    // Taps the middle of a named object of the top dialog.
    void TapOn(const std::string& name) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after a TapOn still run and may fail as a consequence.
        ASSERT_FALSE(Dialog<>::OpenDialogs().empty());
        // The last entry of the list is taken as the topmost dialog; objects of dialogs below it
        // are not searched.
        Dialog<>* top = Dialog<>::OpenDialogs().back();
        engine::SceneObject* found = Find(top->GetSceneObject(), name);
        ASSERT_NE(found, nullptr) << name;
        // Corners 0 and 2 are used as opposite ones, so their average is the centre: (100, 50) and
        // (360, 140) give (230, 95).
        const auto corners = engine::RectTransform::Of(found)->WorldCorners();
        Tap(glm::vec2((corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f));
    }
    // Searches depth first, the object itself before its children, and returns the first match in
    // child order, or null when no name fits. With duplicate names the later ones are never
    // reached.
    static engine::SceneObject* Find(engine::SceneObject* object, const std::string& name) {
        if (object->Name() == name) return object;
        for (int i = 0; i < object->ChildCount(); ++i) {
            if (auto* hit = Find(object->GetChild(i), name)) return hit;
        }
        return nullptr;
    }
    // Called between opening a dialog and tapping on it, so the tap meets the dialog in its final
    // place and size. Tests that call a handler directly do without it.
    void WaitOpened() { RunRealSeconds(0.6f); }
};

TEST_F(MessageDialogsTest, ConfirmClosesBeforeItsActionAndRunsItOnce) {
    std::vector<std::string> order;
    // The lambda asks whether the dialog is showing at the moment it runs, so the recorded string
    // tells if closing came first.
    engine::Ref<ConfirmDialog> dialog(ConfirmDialog::ShowDialog("Start with fewer heroes?", [&] {
        order.push_back(Dialog<>::CheckDialogShowing("ConfirmDialog") ? "action while open" : "action after close");
    }));
    ASSERT_TRUE(static_cast<bool>(dialog));
    // While the first dialog is open, the same question gives null and adds nothing, hence the
    // list size of 1 below.
    EXPECT_EQ(ConfirmDialog::ShowDialog("Start with fewer heroes?", nullptr), nullptr) << "same question";
    EXPECT_EQ(Dialog<>::OpenDialogs().size(), 1u);
    WaitOpened();
    TapOn("okBtn");
    dialog = engine::Ref<ConfirmDialog>();
    // Comparing the whole vector checks the order and the count together: a second run of the
    // action would add a second entry.
    EXPECT_EQ(order, (std::vector<std::string>{"action after close"}));
    EXPECT_TRUE(Dialog<>::OpenDialogs().empty());
}

TEST_F(MessageDialogsTest, AConfirmActionRunsAtMostOncePerOpeningAndNeverOnOtherWaysOut) {
    int actions = 0;
    ConfirmDialog* dialog = ConfirmDialog::ShowDialog("Reset this hero?", [&] { ++actions; });
    dialog->OnConfirmClick();
    // The second press follows with no frame in between, so the dialog has to remember by itself
    // that its action was used up.
    dialog->OnConfirmClick();
    EXPECT_EQ(actions, 1);
    // The first dialog no longer blocks this question, and TapOn below needs this opening to
    // succeed. From here on neither way out may raise the count: one confirm, one cancel and one
    // back key end at 1.
    ConfirmDialog::ShowDialog("Reset this hero?", [&] { ++actions; });
    WaitOpened();
    TapOn("cancelBtn");
    ConfirmDialog::ShowDialog("Reset this hero?", [&] { ++actions; });
    EXPECT_TRUE(Dialog<>::TryCloseDialog());  // the back key
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(Dialog<>::OpenDialogs().empty());
}

TEST_F(MessageDialogsTest, CommonMessageActionRunsBeforeClosingAndItsCloseButtonAfter) {
    std::vector<std::string> order;
    // The returned lambda outlives the argument, so it copies the text, while order is taken by
    // reference because the test owns it. The suffix is worked out when the callback runs, not
    // when it is made.
    const auto note = [&](const std::string& what) {
        return [&order, what] { order.push_back(what + (Dialog<>::CheckDialogShowing("CommonMsgDialog") ? " open" : " closed")); };
    };
    CommonMsgDialog* dialog = CommonMsgDialog::ShowDialog("Shop", "Not enough scroll, please get more!", "Get",
                                                           note("confirm"), note("close"));
    EXPECT_EQ(dialog->title->GetText(), "Shop");
    EXPECT_EQ(dialog->btnName->GetText(), "Get");
    WaitOpened();
    TapOn("actionBtn");
    EXPECT_TRUE(Dialog<>::OpenDialogs().empty());
    // A single entry also shows that confirming does not run the close callback, although the
    // dialog closes.
    EXPECT_EQ(order, (std::vector<std::string>{"confirm open"}));

    order.clear();
    CommonMsgDialog* second = CommonMsgDialog::ShowDialog("Shop", "Again", "Get", note("confirm"), note("close"));
    second->OnConfirmClick();  // in its closing the dialog takes no second press
    EXPECT_EQ(order, (std::vector<std::string>{"confirm open"}));

    order.clear();
    CommonMsgDialog::ShowDialog("Shop", "Closing", "Get", note("confirm"), note("close"));
    WaitOpened();
    TapOn("closeBtn");
    EXPECT_EQ(order, (std::vector<std::string>{"close closed"}));
    // Two identical messages in a row both open, where ConfirmDialog would refuse the second. Null
    // is accepted for both callbacks.
    EXPECT_NE(CommonMsgDialog::ShowDialog("a", "b", "c", nullptr, nullptr), nullptr);
    EXPECT_NE(CommonMsgDialog::ShowDialog("a", "b", "c", nullptr, nullptr), nullptr) << "no duplicate test";
}

TEST_F(MessageDialogsTest, SettingsWindowRestoresTheTimeScaleOfItsOpening) {
    struct Row {
        const char* name;
        float before;   // when it opens
        float during;   // set while it is open
        float after;    // once it is gone
    };
    // The value to come back is the one found at opening, not a fixed 1. The paused row would fail
    // for a dialog that always resumes at 1, and the 1.5 row for one that forgets the speed.
    const Row rows[] = {
        {"running game", 1.f, 0.f, 1.f},
        {"paused game stays paused", 0.f, 0.f, 0.f},
        {"sped-up game", 1.5f, 0.f, 1.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The scale has to be set before ShowDialog, since that is the value the dialog is
        // expected to bring back.
        engine::Time::SetTimeScale(row.before);
        engine::Ref<SettingDialog> dialog(SettingDialog::ShowDialog(nullptr));
        ASSERT_TRUE(static_cast<bool>(dialog));
        EXPECT_EQ(SettingDialog::ShowDialog(nullptr), nullptr) << "one copy";
        EXPECT_EQ(dialog->frameImage->LocalScale(), glm::vec3(1.f)) << "no opening animation";
        engine::Time::SetTimeScale(row.during);
        dialog->OnResumeClick();
        // The Ref is checked only after a frame has passed, which gives the closed dialog time to
        // be destroyed.
        Frame();
        EXPECT_FALSE(static_cast<bool>(dialog));
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), row.after);
    }
}

TEST_F(MessageDialogsTest, LoadingDialogIsHeldOnceRefusesTheBackKeyAndEndsCleanly) {
    LoadingDialog* first = LoadingDialog::StartLoading();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LoadingDialog::StartLoading(), first) << "twice: one dialog";
    EXPECT_EQ(Dialog<>::OpenDialogs().size(), 1u);
    // True here means that the key was taken, not that something closed: the loading dialog is
    // still held afterwards.
    EXPECT_TRUE(Dialog<>::TryCloseDialog());
    EXPECT_EQ(LoadingDialog::Held(), first) << "the back key leaves it open";
    EXPECT_TRUE(Dialog<>::HasDialogShowing());
    LoadingDialog::EndLoading(true);
    Frame();
    EXPECT_EQ(LoadingDialog::Held(), nullptr);
    EXPECT_FALSE(Dialog<>::HasDialogShowing()) << "destroyed at once: the board takes drags again";
    int ran = 0;
    // With no dialog alive the callback runs inside this very call, so ran is 1 without another
    // frame. That makes it a probe for a dialog left behind.
    Dialog<>::AppendCloseCallBack([&] { ++ran; });
    EXPECT_EQ(ran, 1) << "no live dialog left";
    LoadingDialog::EndLoading(false);  // none held: nothing

    // After an end, a new start must open again; this round ends through the other argument value
    // and must leave the list just as empty.
    LoadingDialog::StartLoading();
    LoadingDialog::EndLoading(false);
    Frame();
    EXPECT_TRUE(Dialog<>::OpenDialogs().empty());
}

TEST_F(MessageDialogsTest, TimedLoadingClosesAfterItsTimeThenCallsBack) {
    std::vector<std::string> order;
    engine::Ref<LoadingDialog> dialog(LoadingDialog::ShowDialog(1.f, [&] {
        order.push_back(Dialog<>::CheckDialogShowing("LoadingDialog") ? "callback open" : "callback closed");
    }));
    // The checks stand 0.1 s on either side of the 1 s lifetime: still alive at 0.9 s, gone at 1.1
    // s.
    RunRealSeconds(0.9f);
    EXPECT_TRUE(static_cast<bool>(dialog));
    RunRealSeconds(0.2f);
    EXPECT_FALSE(static_cast<bool>(dialog));
    EXPECT_EQ(order, (std::vector<std::string>{"callback closed"}));
}

TEST_F(MessageDialogsTest, SpinnerDotsLightInTurnAndRestWhenDisabled) {
    engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
    UiBuilder ui = UiBuilder::CanvasRoot(*canvas);
    UiBuilder row = ui.Child("Spinner").Size(300, 60).HorizontalLayout(10);
    std::vector<engine::Image*> dots;
    for (int i = 0; i < 5; ++i) dots.push_back(row.Child("dot").Size(40, 40).Image(UiBuilder::DIM).Get<engine::Image>());
    // The row is inactive while the component is added and given its dot list, so the spinner is
    // first enabled with dotListObj already set.
    row.Object().SetActive(false);
    auto* spinner = row.Object().AddComponent<Loading>();
    spinner->dotListObj = engine::Ref<engine::Transform>(&row.Rect());
    row.Object().SetActive(true);
    for (engine::Image* dot : dots) EXPECT_FLOAT_EQ(dot->Color().a, Loading::REST_ALPHA);
    // Frame k ends at k/60 s; dot i lights in the frame its delay of i/10 s ran out.
    Frames(2);
    // Two frames are 0.033 s, so only the dot with delay 0 has lit; the next one is due at 0.1 s.
    EXPECT_GT(dots[0]->Color().a, 0.95f);
    EXPECT_FLOAT_EQ(dots[1]->Color().a, Loading::REST_ALPHA);
    Frames(6);  // 0.133 s
    EXPECT_GT(dots[1]->Color().a, 0.9f);
    EXPECT_FLOAT_EQ(dots[2]->Color().a, Loading::REST_ALPHA);
    // 32 frames in all are 0.533 s. The early dots may be fading again by now, so the limit is
    // only a little above the rest value.
    Frames(24);  // past 0.4 s: every dot lit once
    for (engine::Image* dot : dots) EXPECT_GT(dot->Color().a, Loading::REST_ALPHA + 0.1f);
    Frames(41);  // 1.217 s: the first dot has faded and lit again
    EXPECT_GT(dots[0]->Color().a, 0.8f);
    // Disabling must both reset the alpha and end the tweens; a tween left running would go on
    // changing a dot that should rest.
    row.Object().SetActive(false);
    for (engine::Image* dot : dots) {
        EXPECT_FLOAT_EQ(dot->Color().a, Loading::REST_ALPHA);
        EXPECT_FALSE(engine::Tweens::IsTweening(dot));
    }
}

}  // namespace
}  // namespace uitest
