// What runs on each arrival at home: pending requests first (they keep the rate-us prompt away), the
// rate-us prompt after a win at total level 20 and 50, at most twice, and nothing after a finished
// chapter.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/records/AccountRecord.h"
#include "data/settings/CPlayerPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/Reg.h"
#include "meta/home/EnterHomeAction.h"
#include "meta/home/HomeController.h"
#include "meta/home/HomePage.h"
#include "meta/home/RanhornEntry.h"
#include "ui/dialog/SettingDialog.h"
#include "ui/tabs/TabBar.h"
#include "engine/ui/Image.h"
#include "meta/startup/Launcher.h"
#include "platform/rateus/RateUsDialog.h"
#include "tests/engine/TempFolder.h"
#include "ui/scene/SceneMag.h"

namespace {

constexpr float STEP = 1.f / 60.f;

class HomeArrivalTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GameServices::Boot(BootOptions{folder.Path()}));
        engine::Engine::SetFixedStep(true, STEP);
        LaunchScene::Load();
        ASSERT_TRUE(TickUntilHome());
        Settle();
    }
    void TearDown() override { GameServices::Shutdown(); }

    static bool TickUntilHome() {
        for (int i = 0; i < 600; ++i) {
            if (HomePage::Current() != nullptr && SceneMag::CurrentName() == Scenes::Home) return true;
            engine::Engine::Tick(STEP);
        }
        return false;
    }
    // Past the arrival's delay.
    static void Settle() {
        for (int i = 0; i < 30; ++i) engine::Engine::Tick(STEP);
    }
    // Comes home again (the scene is built afresh) and lets the arrival run.
    static bool Arrive() {
        for (RateUsDialog* d = engine::FindFirstObjectOfType<RateUsDialog>(true); d != nullptr;
             d = engine::FindFirstObjectOfType<RateUsDialog>(true)) {
            engine::SceneObject::Destroy(d->GetSceneObject()->Root());
            engine::Engine::Tick(STEP);
        }
        SceneMag::Instance()->LoadScene(Scenes::Home);
        engine::Engine::Tick(STEP);
        if (!TickUntilHome()) return false;
        Settle();
        return true;
    }
    static bool RateUsShown() { return engine::FindFirstObjectOfType<RateUsDialog>() != nullptr; }

    engine::testing::TempFolder folder{"home-arrival"};
};

}  // namespace

TEST_F(HomeArrivalTest, RateUsShowsAfterWinsAtLevelsTwentyAndFiftyAndNeverAThirdTime) {
    struct Row {
        int level;
        bool win;
        bool shown;
        int countAfter;
    };
    // In order, one arrival each, on one save.
    const std::vector<Row> rows = {
        {19, true, false, 0}, {20, false, false, 0}, {20, true, true, 1}, {21, true, false, 1},
        {50, true, true, 2},  {50, true, false, 2},  {20, true, false, 2},
    };
    engine::LogCapture quiet;
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level) + (row.win ? " won" : " lost"));
        AccountRecord::Instance().CurrentLevel = row.level;
        Reg::IsWin = row.win;
        ASSERT_TRUE(Arrive());
        EXPECT_EQ(RateUsShown(), row.shown);
        EXPECT_EQ(CPlayerPrefs::GetInt(HomeController::RATEUS_KEY, 0), row.countAfter);
    }
}

TEST_F(HomeArrivalTest, APendingPageIsConsumedOnceAndKeepsTheGuideAway) {
    engine::LogCapture quiet;  // no tab bar on this home screen yet: the page switch is logged
    AccountRecord::Instance().CurrentLevel = 20;
    Reg::IsWin = true;
    EnterHomeAction::EnterSpecifiedPage(TabPosition::Heroes);
    ASSERT_TRUE(Arrive());
    EXPECT_EQ(EnterHomeAction::EnterHomePageIndex(), -1) << "consumed";
    EXPECT_FALSE(RateUsShown()) << "a pending page keeps the guide away";
    EXPECT_EQ(CPlayerPrefs::GetInt(HomeController::RATEUS_KEY, 0), 0);
    ASSERT_TRUE(Arrive());
    EXPECT_TRUE(RateUsShown()) << "the next arrival runs the guide";

    // A finished chapter: the flag is consumed and the pending requests wait for the next arrival.
    EnterHomeAction::EnterSpecifiedPage(TabPosition::Shop);
    EnterHomeAction::OpenTavern();
    Reg::IsPassChapter = true;
    ASSERT_TRUE(Arrive());
    EXPECT_FALSE(Reg::IsPassChapter);
    EXPECT_EQ(EnterHomeAction::EnterHomePageIndex(), 0);
    EXPECT_TRUE(EnterHomeAction::IsOpenTavern());
    ASSERT_TRUE(Arrive());
    EXPECT_EQ(EnterHomeAction::EnterHomePageIndex(), -1);
    EXPECT_FALSE(EnterHomeAction::IsOpenTavern());
}

// The hub's entries at total levels 1, 5 and 6: the lock shows exactly while locked, and a press answers
// with the tip of its entry (none when the entry opens).
TEST_F(HomeArrivalTest, HubEntriesLockAndAnswerByTheTotalLevel) {
    struct Row {
        int level;
        RanhornEntryType type;
        bool locked;
        const char* tip;
    };
    const std::vector<Row> rows = {
        {1, RanhornEntryType::CreationCircle, false, ""}, {1, RanhornEntryType::Tavern, true, "Unlock at level 6!"},
        {1, RanhornEntryType::Guild, true, "Coming soon!"}, {1, RanhornEntryType::Altar, true, "Coming soon!"},
        {5, RanhornEntryType::CreationCircle, false, ""}, {5, RanhornEntryType::Tavern, true, "Unlock at level 6!"},
        {5, RanhornEntryType::Guild, true, "Coming soon!"}, {5, RanhornEntryType::Altar, true, "Coming soon!"},
        {6, RanhornEntryType::CreationCircle, false, ""}, {6, RanhornEntryType::Tavern, false, ""},
        {6, RanhornEntryType::Guild, true, "Coming soon!"}, {6, RanhornEntryType::Altar, true, "Coming soon!"},
    };
    engine::LogCapture quiet;
    int arrivedAt = -1;
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level) + " entry " + std::to_string(int(row.type)));
        AccountRecord::Instance().CurrentLevel = row.level;
        if (arrivedAt != row.level) {  // the entries work out their locks on every arrival
            Reg::IsWin = false;
            ASSERT_TRUE(Arrive());
            TabBar::GotoPage(int(TabPosition::Events));
            Settle();
            arrivedAt = row.level;
        }
        RanhornPage* page = engine::FindFirstObjectOfType<RanhornPage>();
        ASSERT_NE(page, nullptr) << "the hub page is on screen";
        RanhornEntry* entry = nullptr;
        for (RanhornEntry* e : page->GetSceneObject()->GetComponentsInChildren<RanhornEntry>(true)) {
            if (e->entryType == row.type) entry = e;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->isUnlocked, !row.locked);
        ASSERT_TRUE(entry->lockImg);
        EXPECT_EQ(entry->lockImg->GetSceneObject()->ActiveSelf(), row.locked);
        EXPECT_EQ(RanhornEntry::TipFor(row.type), row.tip);
    }
}

// One arrival preloads one battle scene, not two; the settings button opens the settings dialog and
// does not leave home.
TEST_F(HomeArrivalTest, AnArrivalPreloadsOneBattleAndSettingsOpenTheSettingsDialog) {
    engine::LogCapture quiet;
    Reg::IsWin = false;
    ASSERT_TRUE(Arrive());
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(STEP);  // long enough for a preload to be built
    int battles = 0;
    for (engine::SceneObject* root : engine::SceneObject::Roots()) {
        if (root->Name() == "Battle") ++battles;
    }
    EXPECT_EQ(battles, 1) << "one battle scene preloaded";
    EXPECT_LE(SceneMag::Instance()->preLoadingScene.size(), 1u);

    ASSERT_NE(HomePage::Current(), nullptr);
    HomePage::Current()->OnSettingClick();
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(STEP);
    EXPECT_NE(engine::FindFirstObjectOfType<SettingDialog>(), nullptr);
    EXPECT_EQ(SceneMag::CurrentName(), Scenes::Home) << "no battle is loaded";
}
