// Toasts: duplicates by text, the unknown-error text, their lifetime in scaled time.
#include "ui/dialog/TipsDialog.h"

#include <gtest/gtest.h>

#include "../UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

// Shows toasts through TipsDialog::ShowDialog and compares the texts left in the list of open
// dialogs. The template supplies a transparent background and a label with a text of its own,
// which each toast replaces. Time is driven by frames of real time while the time scale is
// changed, so the test can tell scaled from unscaled lifetimes.
class TipsDialogTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::TemplateRegistry::Register("Dialogs/TipsDialog", [](engine::SceneObject& root) {
            auto* dialog = root.AddComponent<TipsDialog>();
            UiBuilder ui = UiBuilder::CanvasRoot(root);
            ui.Child("background").Stretch().Dim(0.f).Out(dialog->background);
            ui.Child("frameImage").Size(700, 120).Sliced(UiBuilder::PANEL_DARK).Out(dialog->frameImage).Children(
                [&](UiBuilder& frame) { frame.Child("tipsTxt").Stretch(20).Text("template text", 36).Out(dialog->tipsTxt); });
        });
        registered.push_back("Dialogs/TipsDialog");
    }
    // Returns the toast texts in list order, oldest first, and skips dialogs of other types. The
    // text is read from the label, so it is what the player would see, not what was passed in.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (Dialog<>* d : Dialog<>::OpenDialogs()) {
            if (auto* tips = dynamic_cast<TipsDialog*>(d)) texts.push_back(tips->tipsTxt->GetText());
        }
        return texts;
    }
};

TEST_F(TipsDialogTest, TheSameTextAsTheTopmostToastIsDroppedAnotherIsStacked) {
    struct Row {
        const char* name;
        std::vector<std::string> shown;
        std::vector<std::string> expected;
    };
    // In a, b, a the second a is compared with b, the topmost one, and is stacked. Two empty texts
    // still give one toast, so the comparison has to treat them as equal after the unknown-error
    // text was put in.
    const Row rows[] = {
        {"same text twice", {"Select heroes.", "Select heroes."}, {"Select heroes."}},
        {"different texts", {"Select heroes.", "Insufficient diamonds"}, {"Select heroes.", "Insufficient diamonds"}},
        {"only the topmost is compared", {"a", "b", "a"}, {"a", "b", "a"}},
        {"empty text: one toast with the unknown error", {""}, {"An unknown error"}},
        {"two empty texts: still one", {"", ""}, {"An unknown error"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const std::string& text : row.shown) TipsDialog::ShowDialog(text);
        EXPECT_EQ(Toasts(), row.expected);
        // Toasts of one row would be compared with the first text of the next, so the list is
        // emptied and a frame run before going on.
        Dialog<>::CloseAllDialogs(false);
        Frame();
    }
}

TEST_F(TipsDialogTest, AToastDoesNotCountAsOpenAndLivesTwoSecondsOfScaledTime) {
    engine::Ref<TipsDialog> toast(TipsDialog::ShowDialog("Coming soon!"));
    ASSERT_TRUE(static_cast<bool>(toast));
    EXPECT_FALSE(Dialog<>::HasDialogShowing());
    EXPECT_FLOAT_EQ(toast->background->Color().a, 0.f) << "no dimming";
    // The 3 s at scale 0 must add nothing to the age. After that 1.9 s leaves the toast alive and
    // 2.1 s is past its two seconds.
    engine::Time::SetTimeScale(0.f);
    RunRealSeconds(3.f);
    EXPECT_TRUE(static_cast<bool>(toast)) << "paused: the toast stays";
    engine::Time::SetTimeScale(1.f);
    RunRealSeconds(1.9f);
    EXPECT_TRUE(static_cast<bool>(toast));
    RunRealSeconds(0.2f);
    EXPECT_FALSE(static_cast<bool>(toast));
    EXPECT_TRUE(Dialog<>::OpenDialogs().empty());
}

}  // namespace
}  // namespace uitest
