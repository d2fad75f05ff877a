// The rate-us dialog from its template, driven by taps through the engine's input path: stars light
// up to the one tapped, fewer than five lead to the feedback form, five to the store and are final.

#include "platform/rateus/RateUsDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/dialogs/RateUsDialogTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SystemLocale.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlFonts.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteManifest.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Reg.h"
#include "foundation/platform/FakePlatformAPI.h"
#include "tests/data/DataTestFolder.h"
#include "tests/ui/UiTestProcess.h"

namespace {

// Plays the rate-us dialog against a fake platform and reads the result from three places: the
// dialog's own objects, the platform's recorded calls and a counter of close actions. A test opens
// the dialog, pushes touch events at the centre of a star or button, and ticks the engine so that
// the event system delivers them. The ticks also carry the animations, so nothing moves on until
// Frames runs. The last test draws the same state offscreen and samples pixels at the positions
// the taps use.
class RateUsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = uitest::StartUiProcess(input);
        platform = FakePlatformAPI::Install();
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        RateUsDialogTemplate::Register();
    }
    // The temp folder goes last, after the input, the process state and Reg have been reset.
    void TearDown() override {
        engine::Input::Reset();
        engine::ProcessState::ResetAll();
        Reg::ResetForTests();
        folder.reset();
    }

    // Opens the dialog and lets its opening animation end.
    RateUsDialog* Open() {
        // The callback counts how often the close action runs, so a test can tell one run from
        // two. It captures the fixture, which outlives the dialog's use in a test.
        RateUsDialog* dialog = RateUsDialog::ShowDialog([this] { ++closeActions; });
        if (dialog != nullptr) Frames(40);
        return dialog;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(1.f / 60.f);
    }
    // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre: (100, 200) and
    // (140, 260) give (120, 230).
    static glm::vec2 Centre(engine::SceneObject& object) {
        const auto corners = engine::RectTransform::Of(&object)->WorldCorners();
        return {(corners[0].x + corners[2].x) / 2.f, (corners[0].y + corners[2].y) / 2.f};
    }
    // Press and release get a frame each, so they are handled as two steps. The point is computed
    // once, so both land on the same spot even if the object moves in between.
    void Tap(engine::SceneObject& object) {
        const glm::vec2 p = Centre(object);
        input.Push(engine::InputEvent::TouchDown(0, p));
        Frames(1);
        input.Push(engine::InputEvent::TouchUp(0, p));
        Frames(1);
    }
    // Star numbers start at 1 and children at 0, so star 3 is GetChild(2).
    void TapStar(RateUsDialog& dialog, int number) { Tap(*dialog.StartsParent->GetChild(number - 1)->GetSceneObject()); }
    static std::vector<bool> Lit(const RateUsDialog& dialog) {
        std::vector<bool> lit;
        for (const auto& star : dialog.Starts) lit.push_back(star->ActiveSelf());
        return lit;
    }

    engine::QueueInputSource input;
    std::unique_ptr<DataTestFolder> folder;
    FakePlatformAPI* platform = nullptr;
    int closeActions = 0;
};

TEST_F(RateUsDialogTest, ThreeThenTwoStarsLightTwoAndTheSubmitLeadsToFeedback) {
    // The Ref turns false once the dialog is destroyed, which the check at the end of this test
    // relies on; a raw pointer would dangle there.
    engine::Ref<RateUsDialog> dialog(Open());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Lit(*dialog), std::vector<bool>(5, false));
    EXPECT_FALSE(dialog->BtnsTra->ActiveSelf());
    EXPECT_EQ(dialog->text_Title->GetText(), "Rate Us");
    EXPECT_EQ(platform->CallsOf("HideBanner").size(), 1u);

    TapStar(*dialog, 3);
    EXPECT_EQ(Lit(*dialog), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(dialog->BtnsTra->ActiveSelf());
    // Going down from three to two shows that a new choice also puts stars out.
    TapStar(*dialog, 2);
    EXPECT_EQ(Lit(*dialog), (std::vector<bool>{true, true, false, false, false}));
    // Two choices must leave one listener, otherwise a single submit would act twice.
    EXPECT_EQ(dialog->SubmitBtn->OnClick().ListenerCount(), 1);
    EXPECT_FALSE(dialog->FiveTextTra->ActiveSelf());

    Tap(*dialog->SubmitBtn->GetSceneObject());
    EXPECT_EQ(platform->CallsOf("ContactUs").size(), 1u);
    EXPECT_TRUE(platform->CallsOf("RateUs").empty());
    // The close action has already run right after the tap, before the closing animation; the
    // later check shows that its end adds no second run.
    EXPECT_EQ(closeActions, 1);
    Frames(60);
    EXPECT_FALSE(dialog) << "closed and gone";
    EXPECT_TRUE(Dialog<>::OpenDialogs().empty());
    EXPECT_EQ(closeActions, 1);
}

TEST_F(RateUsDialogTest, FiveStarsAreFinalSayThankYouAndLeadToTheStore) {
    engine::Ref<RateUsDialog> dialog(Open());
    ASSERT_TRUE(dialog);
    TapStar(*dialog, 3);
    // Three stars come first so that the feedback action is already set and has to be replaced by
    // the store action.
    TapStar(*dialog, 5);
    EXPECT_EQ(Lit(*dialog), std::vector<bool>(5, true));
    EXPECT_EQ(dialog->text_Title->GetText(), "Thank You");
    EXPECT_TRUE(dialog->FiveTextTra->ActiveSelf());
    EXPECT_TRUE(dialog->BtnsTra->ActiveSelf());
    EXPECT_EQ(dialog->SubmitBtn->OnClick().ListenerCount(), 1);

    TapStar(*dialog, 1);  // no longer answers
    EXPECT_EQ(Lit(*dialog), std::vector<bool>(5, true));
    EXPECT_EQ(dialog->ChosenStars(), 5);

    Tap(*dialog->SubmitBtn->GetSceneObject());
    EXPECT_EQ(platform->CallsOf("RateUs").size(), 1u);
    EXPECT_TRUE(platform->CallsOf("ContactUs").empty());
    EXPECT_EQ(closeActions, 1);
}

TEST_F(RateUsDialogTest, ClosingWithoutSubmittingSendsNothing) {
    engine::Ref<RateUsDialog> dialog(Open());
    ASSERT_TRUE(dialog);
    TapStar(*dialog, 4);
    engine::SceneObject* cross = nullptr;
    // Looks for the cross by name among the frame image's direct children; one nested deeper would
    // not be found and the assert below would stop the test.
    for (engine::SceneObject* o : {dialog->frameImage->GetSceneObject()}) {
        for (int i = 0; i < o->ChildCount(); ++i) {
            if (o->GetChild(i)->Name() == "closeBtn") cross = o->GetChild(i);
        }
    }
    ASSERT_NE(cross, nullptr);
    Tap(*cross);
    EXPECT_TRUE(platform->CallsOf("ContactUs").empty());
    EXPECT_TRUE(platform->CallsOf("RateUs").empty());
    EXPECT_EQ(closeActions, 1);
}

TEST_F(RateUsDialogTest, AHeadlessScreenshotShowsThreeStarsLit) {
    engine::SpriteManifest::Reload();
    ASSERT_TRUE(engine::SdlFonts::Init());
    auto previousMeasurer = engine::TextMetrics::Set(engine::SdlFonts::MakeMeasurer());
    // The destructor also runs when an assert returns early. It puts the old measurer back before
    // the fonts shut down, and being declared before the renderer, it runs after the renderer is
    // gone.
    struct Restore {
        decltype(previousMeasurer)& measurer;
        ~Restore() {
            engine::TextMetrics::Set(std::move(measurer));
            engine::SdlFonts::Shutdown();
        }
    } restore{previousMeasurer};
    engine::Ref<RateUsDialog> dialog(Open());
    ASSERT_TRUE(dialog);
    TapStar(*dialog, 3);
    Frames(2);

    std::string error;
    // The target has the screen's size, so a star's position can be used directly as a pixel
    // position.
    std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::CreateOffscreen(engine::Screen::Width(), engine::Screen::Height(), &error);
    ASSERT_NE(renderer, nullptr) << error;
    engine::DrawList list;
    engine::Canvas::ForceUpdateCanvases();
    engine::Canvas::BuildDrawList(list);
    renderer->Clear({0.f, 0.f, 0.f, 1.f});
    renderer->Draw(list);
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadPixels(rgba, w, h));
    // The picture is saved just when the variable is set; the checks below read the pixels in
    // memory.
    if (const char* out = std::getenv("IDLEHERO_SCREENSHOT_DIR")) renderer->SavePng(std::string(out) + "/rateus.png");

    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        const glm::vec2 p = Centre(*dialog->StartsParent->GetChild(i)->GetSceneObject());
        const int x = static_cast<int>(p.x);
        // With a height of 960, a star at y 700 is in row 259.
        const int y = h - 1 - static_cast<int>(p.y);  // image rows run top down
        ASSERT_TRUE(x >= 0 && x < w && y >= 0 && y < h);
        // Four bytes per pixel, row after row: x 10 in row 2 of a 540 wide image starts at (2 *
        // 540 + 10) * 4 = 4360.
        const unsigned char* px = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
        const bool bright = px[0] > 200 && px[1] > 160;  // the lit star's gold, not the dimmed one
        EXPECT_EQ(bright, i < 3) << int(px[0]) << "," << int(px[1]) << "," << int(px[2]);
    }
}

}  // namespace
