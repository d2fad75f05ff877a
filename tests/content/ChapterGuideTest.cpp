// The chapter screens' guides on the real home page, pressed through the engine's input path: the hand
// on the reward's claim button right after a chapter was passed, and the chapter map's one-time hand
// on a node, spent only by the guided press.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/guide/CommonGuideDialog.h"
#include "content/GameServices.h"
#include "content/LaunchScene.h"
#include "data/records/AccountRecord.h"
#include "data/records/ChapterConfig.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/SettingsKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/QueueInputSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "foundation/Reg.h"
#include "meta/chapter/ChapterList.h"
#include "meta/chapter/ChapterListDialog.h"
#include "meta/chapter/ChapterRewardDialog.h"
#include "meta/chapter/ChapterRewardRecord.h"
#include "meta/chapter/ConquestLevelNode.h"
#include "meta/home/HomePage.h"
#include "tests/content/HomeScreen.h"
#include "tests/engine/TempFolder.h"
#include "ui/dialog/Dialog.h"
#include "ui/scene/SceneMag.h"

namespace {

// One tick advances the game by a sixtieth of a second, so Frames(40) is about 0.67 s and
// Frames(60) one second.
constexpr float STEP = 1.f / 60.f;

// Boots the real home page in a temporary folder for each test, closes whatever dialogs the
// arrival opened, and moves the account to the start of chapter 4, so that chapter 3 is the last
// one passed. The tests then call the dialogs directly and press through the queued input source.
class ChapterGuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(homescreen::BootToHome(folder.Path(), input, 2));
        Dialog<>::CloseAllDialogs(false);
        // The first level of chapter 4, chapters 1 to 3 paid.
        AccountRecord& account = AccountRecord::Instance();
        // Chapters 1 to 3 hold 20, 25 and 30 levels, 75 in all, so level 76 is the first one of
        // chapter 4. CurrentChapter is derived from the level, which is why CalculateChapter has
        // to run before the check and the save.
        account.CurrentLevel = 1 + 20 + 25 + 30;
        account.CalculateChapter();
        ASSERT_EQ(account.CurrentChapter, 4);
        ASSERT_TRUE(account.Update());
        ChapterRewardRecord::Instance().LastPaidChapter = 2;
        ASSERT_TRUE(ChapterRewardRecord::Instance().Update());
    }
    void TearDown() override {
        // The flag is static and outlives the fixture; left true, it would make a later test look
        // as if a chapter had just been passed.
        Reg::IsPassChapter = false;
        homescreen::Shutdown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    void Tap(engine::SceneObject& object) { homescreen::TapUncovered(input, object); }
    // An object without a screen centre also gives false, so a true result proves both that it has
    // a place on screen and that something else would take the press there.
    static bool Covered(engine::SceneObject& object) {
        const std::optional<glm::vec2> centre = engine::UiQuery::ScreenCentre(object);
        return centre && engine::UiQuery::CoverAt(object, *centre) != nullptr;
    }
    // Searched anew on each call, because a closed guide is destroyed: null means that none is
    // showing.
    static CommonGuideDialog* Guide() { return engine::FindFirstObjectOfType<CommonGuideDialog>(); }
    // Gives the amount of the first reward that is both the coin item and of the currency store
    // type, or 0 when the chapter pays no coins.
    static int ChapterCoins(int chapter) {
        for (const RewardContext& r : ChapterManager::Instance().GetRewards(chapter)) {
            if (r.rewardItemId == StoreItemKeys::Coins && r.storeType == StoreType::Currency) return r.rewardItemNum;
        }
        return 0;
    }
    // The value is saved as well as set, so a later CPlayerPrefs::Open reads this one back. A
    // failed ASSERT here leaves only this helper; the calling test goes on.
    static void SetGuideKey(int value) {
        CPlayerPrefs::SetInt(SettingsKeys::CHAPTER_UNLOCK_GUIDE, value);
        ASSERT_TRUE(CPlayerPrefs::Save());
    }

    engine::testing::TempFolder folder{"chapter-guide"};
    engine::QueueInputSource input;
};

// The guide needs both conditions, the flag set and the key still 0: each of the first two rows
// breaks one of them, and the third meets both and goes on to press the claim.
TEST_F(ChapterGuideTest, TheClaimIsGuidedRightAfterAChapterPassUntilTheMapsGuideIsDoneAndTheGuidedPressClaimsOnce) {
    struct Row {
        const char* what;
        bool passed;
        int key;
        bool guided;
    };
    const Row rows[] = {
        {"no chapter passed in this run", false, 0, false},
        {"the map's guide was given", true, 1, false},
        {"passed, guide not given", true, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reg::IsPassChapter = row.passed;
        SetGuideKey(row.key);
        // Read anew for each row before the reward opens, so the later comparison measures this
        // claim alone.
        const int coins = AccountRecord::Instance().Coins;
        ChapterRewardDialog* reward = ChapterRewardDialog::ShowDialog(ChapterManager::Instance().GetRewards(3), nullptr, 3);
        ASSERT_NE(reward, nullptr);
        // The Ref turns false once the dialog is destroyed, which the raw pointer could not tell.
        const engine::Ref<ChapterRewardDialog> rewardRef(reward);
        Frames(40);
        CommonGuideDialog* guide = Guide();
        EXPECT_EQ(guide != nullptr, row.guided);
        // Nothing is pressed in an unguided row; the reward is closed so that the next row starts
        // with no dialog on screen.
        if (!row.guided) {
            Dialog<>::CloseAllDialogs(false);
            Frames(2);
            continue;
        }
        engine::SceneObject& claim = *reward->claimBtn->GetSceneObject();
        EXPECT_EQ(guide->hand->Parent(), &claim.GetTransform());
        EXPECT_FALSE(guide->textGuide->GetSceneObject()->ActiveSelf()) << "no text: the hand only";
        EXPECT_TRUE(Covered(*reward->closeBtn->GetSceneObject())) << "only the claim can be pressed";
        Tap(claim);
        Frames(2);
        EXPECT_EQ(Guide(), nullptr);
        EXPECT_EQ(AccountRecord::Instance().Coins, coins + ChapterCoins(3)) << "the claim ran once";
        // Four seconds let the reward finish closing. The coins are compared again afterwards, so
        // a second payment that came late would show too.
        Frames(60 * 4);
        EXPECT_FALSE(rewardRef) << "and closed the reward as an unguided claim does";
        EXPECT_EQ(AccountRecord::Instance().Coins, coins + ChapterCoins(3));
        CPlayerPrefs::Open();
        EXPECT_EQ(CPlayerPrefs::GetInt(SettingsKeys::CHAPTER_UNLOCK_GUIDE, 0), 0) << "the claim's hand spends no key";
    }
}

// Three rounds on one open map: a guide that is cut short, a guided press on a locked node, and a
// guided press on the current chapter. Each round relies on the key the one before it left behind.
TEST_F(ChapterGuideTest, TheMapsNodeGuideIsSpentByTheGuidedPressOnlyWhichRunsTheNodesOwnTap) {
    ChapterListDialog* map = ChapterListDialog::ShowDialog(false);
    ASSERT_NE(map, nullptr);
    const engine::Ref<ChapterListDialog> mapRef(map);
    Frames(40);
    ChapterList& list = *map->chapterList;
    // The nodes are indexed from 0, so with the account in chapter 4 index 3 is the current
    // chapter and index 4 the locked one after it.
    ConquestLevelNode& locked = *list.levelNodes[4];
    ConquestLevelNode& current = *list.levelNodes[3];

    // Cut short: not spent, and the node is handed back.
    ASSERT_TRUE(map->TryShowGuide(locked));
    Frames(2);
    CommonGuideDialog* guide = Guide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->hand->Parent(), &locked.GetTransform());
    EXPECT_TRUE(Covered(*current.GetSceneObject())) << "only the guided node can be pressed";
    EXPECT_FALSE(map->TryShowGuide(current)) << "one hand at a time";
    // Closing the guide by name goes round the press, so the key must still read 0 afterwards.
    Dialog<>::CloseDialog(CommonGuideDialog::NAME);
    Frames(2);
    EXPECT_EQ(Guide(), nullptr);
    ASSERT_TRUE(mapRef);
    CPlayerPrefs::Open();
    EXPECT_EQ(CPlayerPrefs::GetInt(SettingsKeys::CHAPTER_UNLOCK_GUIDE, 0), 0);

    // A guided press on a locked node: the guide closes, the node does what it always does (nothing).
    ASSERT_TRUE(map->TryShowGuide(locked));
    Frames(2);
    Tap(*locked.GetSceneObject());
    // Half a second is time enough for a close started by the press to show, so the check that the
    // map is not closing means something.
    Frames(30);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_TRUE(mapRef && !mapRef->IsClosing());
    CPlayerPrefs::Open();  // saved: a new run reads it
    EXPECT_EQ(CPlayerPrefs::GetInt(SettingsKeys::CHAPTER_UNLOCK_GUIDE, 0), 1);
    // Asked for a different node than the one pressed: the single key covers the whole map, not
    // one node.
    EXPECT_FALSE(map->TryShowGuide(current)) << "given once";
    Frames(2);
    EXPECT_EQ(Guide(), nullptr);

    // Given again once the key is cleared: the guided press on the current chapter closes the map.
    SetGuideKey(0);
    ASSERT_TRUE(map->TryShowGuide(current));
    Frames(2);
    Tap(*current.GetSceneObject());
    // By the end of this second the map is destroyed, and list, locked and current with it; only
    // mapRef may still be read.
    Frames(60);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_FALSE(mapRef) << "the node's own tap ran after the guide";
}

}  // namespace
