/*
 * Drives the home screen's tab controller through staged page loading, taps, jumps, swipe events,
 * teardown and tab widths. OpenHome builds the screen, and the outcome is read from the page
 * journal, the camera's moves and the click sounds. Take returns the journal and empties it, so
 * each check sees just what happened since the previous one. Pages load after delays and quick
 * switches are ignored, so the waits between steps are part of each scenario.
 */
#include "ui/tabs/TabBarController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ButtonTestScene.h"
#include "HomeTestScene.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "foundation/events/EventDispatcherExtension.h"
#include "ui/tabs/IdleCamera.h"

namespace {

using uitest::Journal;

// Stands in for the idle camera and keeps the page indices in the order they were requested.
class RecordingCamera : public IIdleCamera {
public:
    void CameraMove(int pageIndex) override { moves.push_back(pageIndex); }
    std::vector<int> moves;
};

class TabBarControllerTest : public uitest::HomeTestScene {
protected:
    // The services take ownership of both recorders, so the raw pointers are fetched before the
    // move. They hold only while these services stay installed.
    void SetUp() override {
        HomeTestScene::SetUp();
        auto recordingSound = std::make_unique<uitest::RecordingSound>();
        sound = recordingSound.get();
        engine::Services::Install<IUiSound>(std::move(recordingSound));
        auto recordingCamera = std::make_unique<RecordingCamera>();
        camera = recordingCamera.get();
        engine::Services::Install<IIdleCamera>(std::move(recordingCamera));
    }
    // Lists the tabs whose page exists, shown or hidden, in ascending order. Active narrows this
    // to pages whose object is switched on.
    static std::vector<int> Loaded(TabBarController* home) {
        std::vector<int> out;
        for (int i = 0; i < home->TabCount(); ++i) {
            if (home->Page(i) != nullptr) out.push_back(i);
        }
        return out;
    }
    static std::vector<int> Active(TabBarController* home) {
        std::vector<int> out;
        for (int i = 0; i < home->TabCount(); ++i) {
            if (home->Page(i) != nullptr && home->Page(i)->GetSceneObject()->ActiveSelf()) out.push_back(i);
        }
        return out;
    }
    // Picks the journal lines that end with the page's number. The match is a plain suffix, so "2"
    // would also accept a line ending in "12"; this works because the pages run from 0 to 4.
    static Journal Of(const Journal& all, const std::string& page) {
        Journal out;
        for (const std::string& line : all) {
            if (line.size() > page.size() && line.compare(line.size() - page.size(), page.size(), page) == 0) out.push_back(line);
        }
        return out;
    }
    uitest::RecordingSound* sound = nullptr;
    RecordingCamera* camera = nullptr;
};

TEST_F(TabBarControllerTest, TheHomePageComesFirstAndItsNeighboursAfterAFifthAndAThirdOfASecond) {
    TabBarController* home = OpenHome(0);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(TabBarController::Instance(), home);
    EXPECT_TRUE(Loaded(home).empty()) << "no page before the end of the first frame";
    Frame();
    EXPECT_EQ(Loaded(home), (std::vector<int>{2}));
    EXPECT_EQ(home->GetSelectPage(), 2);
    EXPECT_EQ(home->tabBar->SelectedIndex(), 2);
    EXPECT_NEAR(home->pagedScrollRect->GetNearestPageIndex(), 2, 0) << "the pager jumped there without a slide";
    EXPECT_EQ(Of(Take(), "2"), (Journal{"PageInit 2", "PageInit 2", "Select 2", "Arrived 2"}))
        << "PageInit twice on the first selection";
    EXPECT_EQ(camera->moves, (std::vector<int>{2}));
    // The steps straddle the two delays: about 0.15 s is before the first neighbour at 0.2 s, 0.25
    // s is after it, and 0.35 s is after the second at a third of a second.
    Seconds(0.15f);
    EXPECT_EQ(Loaded(home), (std::vector<int>{2}));
    Seconds(0.1f);
    EXPECT_EQ(Loaded(home), (std::vector<int>{1, 2}));
    Seconds(0.1f);
    EXPECT_EQ(Loaded(home), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Take(), (Journal{"PageInit 1", "PageInit 3"}));
}

TEST_F(TabBarControllerTest, PressesSelectPagesAreThrottledAndTheSelectedTabIsSilent) {
    TabBarController* home = OpenHome(0);
    // Long enough for both neighbours to load, so their PageInit lines are thrown away here and
    // cannot mix with those of the tap.
    Seconds(0.5f);
    Take();
    Tap(TabCentre(home, 0));  // through the event system
    EXPECT_EQ(home->GetSelectPage(), 0);
    EXPECT_EQ(sound->tabClicks, 1);
    Frames(60);
    EXPECT_EQ(Active(home), (std::vector<int>{0, 1, 2})) << "page 3 is hidden once page 0 is selected";
    EXPECT_EQ(Of(Take(), "0"), (Journal{"PageInit 0", "PageInit 0", "Select 0", "Arrived 0"}));

    Tap(TabCentre(home, 0));
    EXPECT_EQ(sound->tabClicks, 1) << "the selected tab makes no sound";

    // A press closes the open dialogs. Within a quarter second of a switch a press is ignored; after
    // it the same press works.
    Open("TestA");
    Frames(30);
    ASSERT_EQ(StackNames().size(), 1u);
    home->JumpToIndex(1);
    EXPECT_EQ(home->GetSelectPage(), 1);
    Frames(30);
    EXPECT_TRUE(StackNames().empty()) << "a tab press closes the dialogs";
    // Gets past the quarter second since the last switch. Without this wait the next jump would be
    // ignored and the throttle check below would start from the wrong page.
    Seconds(0.3f);
    home->JumpToIndex(0);
    // These twelve frames stay inside the quarter second, so the jump to 4 is dropped and page 0
    // remains selected. It is not queued either: the same jump has to be made again after the
    // wait.
    Frames(6);
    Frames(6);
    home->JumpToIndex(4);
    EXPECT_EQ(home->GetSelectPage(), 0);
    Seconds(0.3f);
    home->JumpToIndex(4);
    EXPECT_EQ(home->GetSelectPage(), 4);
    Seconds(0.5f);
    // Selecting page 4 hides pages 0 and 1, which are four and three tabs away, while pages 2 and
    // 3 stay on.
    EXPECT_EQ(Active(home), (std::vector<int>{2, 3, 4}));
    Take();

    // The first selection of a preloaded page initialises it twice, a later one once.
    home->JumpToIndex(3);
    // No frame has run since the jump, so there is no "Arrived 3" yet, unlike after the tap on tab
    // 0, where sixty frames passed first.
    EXPECT_EQ(Of(Take(), "3"), (Journal{"PageInit 3", "PageInit 3", "Select 3"}));
    EXPECT_EQ(camera->moves.back(), 3);
    Seconds(0.3f);
    home->JumpToIndex(0);
    EXPECT_EQ(Of(Take(), "0"), (Journal{"PageInit 0", "Select 0"}));
}

TEST_F(TabBarControllerTest, ASwipeSelectsWithoutClosingDialogsAndBadIndicesAreIgnored) {
    TabBarController* home = OpenHome(0);
    Seconds(0.5f);
    Open("TestA");
    Frames(30);
    // Sends the event that reports a page change from the pager, which selects the page without
    // going through JumpToIndex.
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::PAGE_INDEX_CHANGED, 3);
    EXPECT_EQ(home->GetSelectPage(), 3);
    Frames(30);
    EXPECT_EQ(StackNames().size(), 1u) << "a swipe keeps the dialogs";
    EXPECT_EQ(home->tabBar->SelectedIndex(), 3);

    engine::LogCapture log;
    // Lets the throttle run out first, so that the bad indices are refused for being out of range
    // and not for coming too soon.
    Seconds(0.5f);
    // With five tabs, -1 and 5 lie just outside the valid range and 40 far outside. Each goes
    // through the jump, the swipe event and the static call.
    for (int bad : {-1, 5, 40}) {
        SCOPED_TRACE(bad);
        home->JumpToIndex(bad);
        EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::PAGE_INDEX_CHANGED, bad);
        TabBar::GotoPage(bad);
        EXPECT_EQ(home->GetSelectPage(), 3);
    }
    EXPECT_TRUE(log.Contains("which does not exist", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("GotoPage: no tab", engine::LogLevel::Error));
    TabBar::GotoPage(1);
    EXPECT_EQ(home->GetSelectPage(), 1);
}

TEST_F(TabBarControllerTest, TheInstanceAndTargetsAreGoneWithTheHomeScreen) {
    TabBarController* home = OpenHome(0);
    home->coinTarget = engine::RectTransform::Of(home->GetSceneObject());
    Frame();
    EXPECT_EQ(TabBarController::Instance(), home);
    EXPECT_TRUE(TabBarController::CoinTargetPosition().has_value());
    EXPECT_FALSE(TabBarController::GemTargetPosition().has_value()) << "never set";
    engine::SceneObject::Destroy(home->GetSceneObject());
    // The instance and the targets are checked a frame after Destroy, once the removal has taken
    // effect.
    Frame();
    EXPECT_EQ(TabBarController::Instance(), nullptr);
    EXPECT_FALSE(TabBarController::CoinTargetPosition().has_value());
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher, AppEventType::TAB_BUTTON_CLICKED, 1);  // nobody listens
}

TEST_F(TabBarControllerTest, TheSelectedTabIsWiderAndLit) {
    TabBarController* home = OpenHome(0);
    Seconds(0.5f);
    const auto width = [home](int i) {
        return engine::RectTransform::Of(home->tabBar->tabButtons[std::size_t(i)]->GetSceneObject())->Size().x;
    };
    EXPECT_NEAR(width(2), TabButton::SELECTED_WIDTH, 0.01f);
    EXPECT_NEAR(width(0), TabButton::UNSELECTED_WIDTH, 0.01f);
    home->JumpToIndex(4);
    // A few frames catch the width in the middle of its change. The margin of 1 on either side
    // rules out both a jump to the final width and no change at all.
    Frames(6);
    EXPECT_GT(width(4), TabButton::UNSELECTED_WIDTH + 1.f) << "growing";
    EXPECT_LT(width(4), TabButton::SELECTED_WIDTH - 1.f);
    Seconds(0.3f);
    EXPECT_NEAR(width(4), TabButton::SELECTED_WIDTH, 0.01f);
    EXPECT_NEAR(width(2), TabButton::UNSELECTED_WIDTH, 0.01f);
    EXPECT_TRUE(home->tabBar->tabButtons[4]->bgImage->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(home->tabBar->tabButtons[2]->bgImage->GetSceneObject()->ActiveSelf());
}

}  // namespace
